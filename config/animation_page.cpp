// "Animation": the two page-change animations, their length and speed
// curve, and the colour behind the cube.
#include "config/color_field.h"
#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/page_controls.h"
#include "config/resource.h"

namespace {

// The length is repeated as a plain 6 in both FillList calls, and ChosenAnimation checks against
// the Blend to Stripes range; a new entry has to be carried to all of them.
constexpr ListEntry kAnimations[] = {
    {IDS_ANIMATION_NONE, kAnimationNone},   {IDS_ANIMATION_BLEND, kAnimationBlend},
    {IDS_ANIMATION_SLIDE, kAnimationSlide}, {IDS_ANIMATION_CUBE, kAnimationCube},
    {IDS_ANIMATION_TURN, kAnimationTurn},   {IDS_ANIMATION_STRIPES, kAnimationStripes},
};
constexpr ListEntry kAccelerations[] = {
    {IDS_ACCELERATION_NONE, kAccelerationZero},
    {IDS_SPEED_UP, kSpeedUp},
    {IDS_SLOW_DOWN, kSlowDown},
};

struct AnimationPage {
  NumberField duration{IDC_ANIMATION_DURATION, IDC_ANIMATION_DURATION_SPIN, 0, 4000};
  ColorField cube{IDC_ANIMATION_CUBE_COLOR, IDC_ANIMATION_CUBE_DEFAULT, false};
  CustomColors custom;
};

// One instance for the whole process, kept between messages: the colour picked during a click is
// still here when the page is applied. Two of these pages open at once would share it.
AnimationPage animation;

std::int32_t ChosenAnimation(HWND page, int id) {
  const std::optional<std::int32_t> value = SelectedValue(page, id);
  // No selection, or a value outside Blend to Stripes, is stored as no animation, so OnApply can't
  // write an unknown number into the settings.
  if (!value || *value < kAnimationBlend || *value > kAnimationStripes) return kAnimationNone;
  return *value;
}

void OnInit(KarvelConfig& config, HWND page) {
  FillList(page, IDC_ANIMATION_SLIDE, kAnimations, 6, config.SlideAnimation);
  FillList(page, IDC_ANIMATION_CLICK, kAnimations, 6, config.ClickAnimation);
  FillList(page, IDC_ANIMATION_ACCELERATION, kAccelerations, 3, config.Acceleration);
  SetDroppedWidth(page, IDC_ANIMATION_ACCELERATION, ScreenWidth() / 2);
  animation.duration.Show(page, config.AnimationDuration);
  animation.cube.Show(page, config.Color(kCubeBackgroundColor),
                      config.ColorIsDefault(kCubeBackgroundColor));
}

void OnApply(KarvelConfig& config, HWND page) {
  config.SlideAnimation = ChosenAnimation(page, IDC_ANIMATION_SLIDE);
  config.ClickAnimation = ChosenAnimation(page, IDC_ANIMATION_CLICK);
  const std::optional<std::int32_t> acceleration = SelectedValue(page, IDC_ANIMATION_ACCELERATION);
  // An empty selection or an unknown value falls back to no acceleration.
  config.Acceleration = acceleration && (*acceleration == kSpeedUp || *acceleration == kSlowDown)
                            ? *acceleration
                            : kAccelerationZero;
  config.AnimationDuration = animation.duration.Read(page, config.AnimationDuration);
  // The colour comes from the field's own state, while the default tick is read from the page's
  // control, so the window must still exist here.
  config.SetEditedColor(kCubeBackgroundColor, animation.cube.Color());
  config.SetColorIsDefault(kCubeBackgroundColor, animation.cube.IsDefault(page));
}

INT_PTR AnimationPageHandler(KarvelConfig& config, HWND page, UINT message, WPARAM wParam,
                             LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // For this message a dialog procedure returns the brush itself instead of TRUE; lParam is
      // the static control about to be painted.
      return reinterpret_cast<INT_PTR>(animation.cube.BrushFor(reinterpret_cast<HWND>(lParam)));
    case WM_COMMAND:
      // Edits and lists send their notifications through WM_COMMAND too; they are left alone,
      // since their values are read on apply.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      return animation.cube.OnCommand(page, config, LOWORD(wParam), animation.custom) ? TRUE
                                                                                      : FALSE;
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    case WM_DESTROY:
      // The field outlives the window, so its brush is dropped here and not by a destructor at
      // closing.
      animation.cube.DropBrush();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(AnimationPageHandler, page, message, wParam, lParam);
}
