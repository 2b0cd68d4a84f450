/*
 * Keeps the simulated file failures that a host arms, each used up by the first matching
 * ConsumeFailure, and the counter that new handle values come from.
 */
#include <cstdint>

#include "platform/files/host.h"
#include "platform/files/internal.h"

namespace platform {

namespace {
unsigned pendingFailures = 0;  // one bit per FileOperation
std::uintptr_t lastHandle = 0x1000;

unsigned Bit(host::FileOperation kind) { return 1u << static_cast<unsigned>(kind); }
}  // namespace

namespace host {
// Arming a kind twice before it is used still fails one operation, as each kind has a single bit.
void FailNextFileOperation(FileOperation kind) { pendingFailures |= Bit(kind); }
void ClearFileFailures() { pendingFailures = 0; }
}  // namespace host

namespace files {
bool ConsumeFailure(host::FileOperation kind) {
  if (!(pendingFailures & Bit(kind))) return false;
  pendingFailures &= ~Bit(kind);
  return true;
}

HANDLE NewHandleValue() {
  lastHandle += 4;
  return reinterpret_cast<HANDLE>(lastHandle);
}
}  // namespace files
}  // namespace platform
