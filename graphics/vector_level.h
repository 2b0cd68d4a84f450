// Which SIMD instructions the pixel loops use. They pick the best the
// processor has; tests lower the level to check that every path gives the
// same bytes.
#pragma once

enum class VectorLevel { kPlain, kSse2, kAvx2 };

// The best level this processor runs.
VectorLevel BestVectorLevel();
// The level in use; starts at BestVectorLevel().
VectorLevel CurrentVectorLevel();
// Clamped to BestVectorLevel(), so a level the processor lacks is never used.
void SetVectorLevel(VectorLevel level);
