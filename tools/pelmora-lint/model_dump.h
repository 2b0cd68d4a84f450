// The settings sections of a loaded model in the form pelmora-lint --dump
// prints: every key, defaults too, in the order the reader compares them.
#pragma once

#include <ostream>

#include "model/karvel_data.h"

void DumpSettings(const KarvelData& model, std::ostream& out);
