// Scoped ownership of drawing objects, for code that draws. An object made by
// a Create call is deleted when its OwnedObject goes; an object selected into
// a context is put out again (the previous one selected back) when its
// SelectedObject goes. Declare the owner before the selection: a selected
// object cannot be deleted, so it must be put out first.
//
//   OwnedPen pen(CreatePen(PS_SOLID, 1, colour));
//   SelectedObject penInDc(dc, pen);
//   LineTo(dc, x, y);
//
// Only the platform's own calls are used, so the guards build for a device
// as they are.
#pragma once

#include "platform/gdi/gdi.h"

template <class Handle>
class OwnedObject {
 public:
  OwnedObject() = default;
  explicit OwnedObject(Handle object) : handle(object) {}
  ~OwnedObject() { Reset(); }
  OwnedObject(OwnedObject&& other) noexcept : handle(other.Release()) {}
  OwnedObject& operator=(OwnedObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  OwnedObject(const OwnedObject&) = delete;
  OwnedObject& operator=(const OwnedObject&) = delete;

  // The handle, for the platform calls that take one.
  operator Handle() const { return handle; }
  Handle Get() const { return handle; }
  // Deletes the object held and holds `object` instead.
  void Reset(Handle object = nullptr) {
    if (handle != nullptr) DeleteObject(handle);
    handle = object;
  }
  // Gives the object up without deleting it.
  Handle Release() {
    Handle released = handle;
    handle = nullptr;
    return released;
  }

 private:
  Handle handle = nullptr;
};

using OwnedPen = OwnedObject<HPEN>;
using OwnedBrush = OwnedObject<HBRUSH>;
using OwnedFont = OwnedObject<HFONT>;
using OwnedBitmap = OwnedObject<HBITMAP>;

class SelectedObject {
 public:
  // A null object selects nothing (and nothing is put back).
  SelectedObject(HDC context, HGDIOBJ object)
      : dc(context), previous(object != nullptr ? SelectObject(context, object) : nullptr) {}
  ~SelectedObject() {
    if (previous != nullptr) SelectObject(dc, previous);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  // Selects another object of the same kind in place of the first; the
  // object that was selected before the first is still the one put back.
  void Select(HGDIOBJ object) {
    if (previous != nullptr) SelectObject(dc, object);
  }

 private:
  HDC dc;
  HGDIOBJ previous;
};
