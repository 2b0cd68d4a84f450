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
  explicit OwnedObject(Handle handle) : handle_(handle) {}
  ~OwnedObject() { Reset(); }
  OwnedObject(OwnedObject&& other) noexcept : handle_(other.Release()) {}
  OwnedObject& operator=(OwnedObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  OwnedObject(const OwnedObject&) = delete;
  OwnedObject& operator=(const OwnedObject&) = delete;

  // The handle, for the platform calls that take one.
  operator Handle() const { return handle_; }
  Handle Get() const { return handle_; }
  // Deletes the object held and holds `handle` instead.
  void Reset(Handle handle = nullptr) {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = handle;
  }
  // Gives the object up without deleting it.
  Handle Release() {
    Handle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

 private:
  Handle handle_ = nullptr;
};

using OwnedPen = OwnedObject<HPEN>;
using OwnedBrush = OwnedObject<HBRUSH>;
using OwnedFont = OwnedObject<HFONT>;
using OwnedBitmap = OwnedObject<HBITMAP>;

class SelectedObject {
 public:
  // A null object selects nothing (and nothing is put back).
  SelectedObject(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  // Selects another object of the same kind in place of the first; the
  // object that was selected before the first is still the one put back.
  void Select(HGDIOBJ object) {
    if (previous_ != nullptr) SelectObject(dc_, object);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};
