// The scoped owner and the scoped selection of drawing objects.
#include "platform/gdi/scoped_objects.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;

// GetObjectType returns zero for a handle that names no live object, so deletion can be checked
// without asking the owner.
bool Exists(HGDIOBJ object) { return GetObjectType(object) != 0; }

TEST(ScopedObjects, AnOwnerDeletesItsObjectWhenItGoes) {
  HPEN pen = nullptr;
  {
    const OwnedPen owner(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    pen = owner;
    EXPECT_TRUE(Exists(pen));
  }
  EXPECT_FALSE(Exists(pen));
}

TEST(ScopedObjects, ResetDeletesTheOldObjectAndReleaseGivesItUp) {
  OwnedBrush owner(CreateSolidBrush(RGB(1, 2, 3)));
  HBRUSH first = owner;
  // The new brush is created before Reset runs, so both exist at once and the new one can't reuse
  // the old handle value; the check on `first` then really shows a deletion.
  owner.Reset(CreateSolidBrush(RGB(4, 5, 6)));
  EXPECT_FALSE(Exists(first));
  HBRUSH second = owner.Release();
  EXPECT_EQ(owner.Get(), nullptr);
  EXPECT_TRUE(Exists(second));
  // After Release no owner will delete the brush, so the test has to.
  EXPECT_TRUE(DeleteObject(second));
}

TEST(ScopedObjects, AMovedOwnerLeavesTheObjectToTheNewOne) {
  OwnedPen from(CreatePen(PS_SOLID, 1, 0));
  HPEN pen = from;
  OwnedPen to(std::move(from));
  EXPECT_EQ(from.Get(), nullptr);
  EXPECT_EQ(to.Get(), pen);
  // Assigning an empty owner makes `to` give up its pen, which must delete it.
  to = OwnedPen();
  EXPECT_FALSE(Exists(pen));
}

TEST(ScopedObjects, ASelectionPutsThePreviousObjectBack) {
  Canvas canvas(2, 2);
  const HGDIOBJ before = GetCurrentObject(canvas.Dc(), OBJ_PEN);
  const OwnedPen first(CreatePen(PS_SOLID, 1, RGB(1, 0, 0)));
  const OwnedPen second(CreatePen(PS_SOLID, 1, RGB(0, 1, 0)));
  {
    SelectedObject pen(canvas.Dc(), first);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), first.Get());
    // The selection has now replaced two pens. It must put back the one from before the first, not
    // `first`, when it goes.
    pen.Select(second);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), second.Get());
  }
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), before);
}

TEST(ScopedObjects, AnOwnerDeclaredBeforeItsSelectionOutlivesIt) {
  Canvas canvas(2, 2);
  HFONT font = nullptr;
  {
    LOGFONT lf{};
    lf.lfHeight = -11;
    const OwnedFont owner(CreateFontIndirect(&lf));
    font = owner;
    // Locals go in reverse order: the selection puts the old font back first, and only then can
    // the owner delete this one.
    SelectedObject selection(canvas.Dc(), owner);
    // Still selected: the platform refuses to delete it now.
    EXPECT_FALSE(DeleteObject(font));
  }
  EXPECT_FALSE(Exists(font));
}

TEST(ScopedObjects, ANullObjectSelectsNothing) {
  Canvas canvas(2, 2);
  const HGDIOBJ before = GetCurrentObject(canvas.Dc(), OBJ_FONT);
  { SelectedObject nothing(canvas.Dc(), nullptr); }
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), before);
}

}  // namespace
