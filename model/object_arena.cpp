/*
 * Each scope puts back the arena it replaced, so scopes can nest and must close in reverse order.
 */
#include "model/object_arena.h"

namespace {

Arena* filling = nullptr;

}  // namespace

ObjectArenaScope::ObjectArenaScope(Arena& arena) : previous(filling) { filling = &arena; }

ObjectArenaScope::~ObjectArenaScope() { filling = previous; }

Arena* FillingObjectArena() { return filling; }
