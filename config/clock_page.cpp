// The "Analoguhr" page: the clock's background image, hands, dots, interval
// and size.
#include <algorithm>

#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/page_controls.h"
#include "config/part_adapters.h"
#include "config/tab_dialog.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/commdlg.h"

namespace {

// Caption text held in the code, where the other texts of this page come from the string table
// through ConfigString.
constexpr WCHAR kCaption[] = TEXT("Analoguhr");
constexpr COLORREF kInvalidColor = RGB(192, 0, 0);
// Limit for the preview of a newly chosen file. The image the clock already has is limited by its
// own GetIconSize(1) instead, so the two previews can differ in size.
constexpr UINT kChosenPreviewSize = 48;

PickerSlot backgroundPicker;
// The colour chooser's custom colours, kept for the run.
COLORREF customColors[16] = {};

// One colour of the clock. The pointer to member lets a single loop read and write all four
// colours. The brush belongs to the swatch, but a Swatch has no destructor: SetSwatch frees it on
// a change and ClockPage at the end.
struct Swatch {
  int id;
  COLORREF AnalogClockItem::*field;
  COLORREF color = 0;
  HBRUSH brush = nullptr;
};

// The working state of one open page. The edits gather here and in the controls, and the clock
// itself stays untouched until Apply.
struct ClockPage {
  ~ClockPage() {
    for (Swatch& swatch : swatches) {
      if (swatch.brush != nullptr) DeleteObject(swatch.brush);
    }
  }

  // Not owned. It arrives as the lParam of WM_INITDIALOG and has to outlive the page.
  AnalogClockAdapter* clock = nullptr;
  // The position in this array is the only link to the clock's values, so a new or moved row needs
  // the same change in NumberFields and in both loops that count to 8.
  NumberField numbers[8] = {
      {IDC_CLOCK_HOUR_WIDTH, IDC_CLOCK_HOUR_WIDTH_SPIN, 1, 16},
      {IDC_CLOCK_MINUTE_WIDTH, IDC_CLOCK_MINUTE_WIDTH_SPIN, 1, 16},
      {IDC_CLOCK_SECOND_WIDTH, IDC_CLOCK_SECOND_WIDTH_SPIN, 1, 16},
      {IDC_CLOCK_DOT_RADIUS, IDC_CLOCK_DOT_RADIUS_SPIN, 0, 16},
      {IDC_CLOCK_HOUR_LENGTH, IDC_CLOCK_HOUR_LENGTH_SPIN, 10, 100},
      {IDC_CLOCK_MINUTE_LENGTH, IDC_CLOCK_MINUTE_LENGTH_SPIN, 10, 100},
      {IDC_CLOCK_SECOND_LENGTH, IDC_CLOCK_SECOND_LENGTH_SPIN, 0, 100},
      {IDC_CLOCK_INTERVAL, IDC_CLOCK_INTERVAL_SPIN, 0, 60000},
  };
  NumberField width{IDC_CLOCK_WIDTH, IDC_CLOCK_WIDTH_SPIN, 8, 480};
  NumberField height{IDC_CLOCK_HEIGHT, IDC_CLOCK_HEIGHT_SPIN, 8, 480};
  // "Individual size:" as the page found it.
  bool ownSize = false;
  Swatch swatches[4] = {
      {IDC_CLOCK_HOUR_COLOR, &AnalogClockItem::HourColor},
      {IDC_CLOCK_MINUTE_COLOR, &AnalogClockItem::MinuteColor},
      {IDC_CLOCK_SECOND_COLOR, &AnalogClockItem::SecondColor},
      {IDC_CLOCK_DOT_COLOR, &AnalogClockItem::DotColor},
  };
  // What the page shows as the background: none ("No background!"), or an
  // image, which may be empty when its file did not load.
  bool hasPreview = false;
  std::unique_ptr<XPIcon> preview;
  std::unique_ptr<WCHAR[]> chosenPath;
};

// The clock's fields in the order of ClockPage::numbers.
std::int32_t* NumberFields(AnalogClockItem& clock, int index) {
  // The array is local, but the addresses in it are those of the clock's members, so the returned
  // pointer stays good as long as the clock does. The index is not checked and must be 0 to 7.
  std::int32_t* fields[8] = {&clock.HourWidth,           &clock.MinuteWidth,
                             &clock.SecondWidth,         &clock.DotRadius,
                             &clock.HourLengthPercent,   &clock.MinuteLengthPercent,
                             &clock.SecondLengthPercent, &clock.Interval};
  return fields[index];
}

// The new brush is in place before the repaint is asked for, because the repaint sends
// WM_CTLCOLORSTATIC and takes whatever brush the swatch holds then.
void SetSwatch(HWND page, Swatch& swatch, COLORREF color) {
  swatch.color = color;
  if (swatch.brush != nullptr) DeleteObject(swatch.brush);
  swatch.brush = CreateSolidBrush(color);
  InvalidateRect(GetDlgItem(page, swatch.id), nullptr, TRUE);
}

void EnableSize(HWND page, ClockPage& state) {
  const bool own = IsTicked(page, IDC_CLOCK_OWN_SIZE);
  state.width.Enable(page, own);
  state.height.Enable(page, own);
}

void Initialize(HWND page, ClockPage& state) {
  AnalogClockAdapter& clock = *state.clock;
  backgroundPicker.Prepare(page, PageInstance(page), clock.BackgroundPath());
  if (clock.BackgroundPath() != nullptr) {
    const auto limit = static_cast<UINT>(clock.GetIconSize(1));
    // Set before the load and whatever its result: a named file that fails leaves a null preview,
    // which Paint reports as invalid rather than as no background.
    state.hasPreview = true;
    state.preview = LoadXPIcon(clock.BackgroundPath(), limit, limit);
  }
  for (int i = 0; i < 8; ++i) state.numbers[i].Show(page, *NumberFields(clock, i));
  // One positive side is enough: 40 by 0 ticks the box and hands 40 and 0 to the fields. Without a
  // size of its own the clock gets the larger icon size for both, so 32 and 48 give 48 by 48.
  const bool own = clock.Width > 0 || clock.Height > 0;
  state.ownSize = own;
  SetTicked(page, IDC_CLOCK_OWN_SIZE, own);
  const std::int32_t cell = std::max(clock.GetIconSize(0), clock.GetIconSize(1));
  state.width.Show(page, own ? clock.Width : cell);
  state.height.Show(page, own ? clock.Height : cell);
  // Reads the tick back from the control, so it has to follow SetTicked.
  EnableSize(page, state);
  for (Swatch& swatch : state.swatches) SetSwatch(page, swatch, clock.*swatch.field);
}

void Paint(HWND page, ClockPage& state) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(page, &paint);
  const RECT button = ControlRect(page, IDC_CLOCK_BACKGROUND);
  RECT client{};
  GetClientRect(page, &client);
  // The text or image starts 5 pixels right of the button, level with its top.
  RECT place{button.right + 5, button.top, client.right, button.top + 40};
  if (!state.hasPreview) {
    DrawPageText(dc, page, ConfigString(IDS_NO_BACKGROUND), place, GetSysColor(COLOR_WINDOWTEXT),
                 0);
  } else if (state.preview == nullptr) {
    DrawPageText(dc, page, ConfigString(IDS_ICON_INVALID), place, kInvalidColor, 0);
  } else {
    state.preview->DrawToDC(dc, place.left, place.top);
  }
  EndPaint(page, &paint);
}

void ChooseSwatchColor(HWND page, Swatch& swatch) {
  CHOOSECOLOR choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = page;
  // With CC_RGBINIT the chooser opens on this colour. Cancelling returns zero and leaves the
  // swatch as it was.
  choose.rgbResult = swatch.color;
  choose.lpCustColors = customColors;
  choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
  if (ChooseColor(&choose)) SetSwatch(page, swatch, choose.rgbResult);
}

void Apply(HWND page, ClockPage& state) {
  AnalogClockAdapter& clock = *state.clock;
  for (int i = 0; i < 8; ++i) {
    std::int32_t& field = *NumberFields(clock, i);
    field = state.numbers[i].Read(page, field);
  }
  // A size shown and left as it was is the one shown: the clock's own, or
  // the cell's that a newly ticked box offers. A box left clear keeps what
  // the clock had (a size below 1 is no size of its own either).
  if (IsTicked(page, IDC_CLOCK_OWN_SIZE)) {
    clock.Width = state.width.Read(page, state.width.shown);
    clock.Height = state.height.Read(page, state.height.shown);
  } else if (state.ownSize) {
    // Reached only when the box was ticked at the start and is clear now: 40 by 40 becomes 0 by 0.
    // A clock that came with -1 by 0 opened with a clear box and keeps those numbers.
    clock.Width = 0;
    clock.Height = 0;
  }
  for (const Swatch& swatch : state.swatches) clock.*swatch.field = swatch.color;
  // After the size: the image is limited by the size in force when loaded,
  // as it will be when the plug-in reads the file.
  if (!state.hasPreview) {
    clock.RemoveBackground();
  } else if (state.chosenPath) {
    clock.LoadBackground(state.chosenPath.get());
  } else if (clock.BackgroundPath() != nullptr) {
    clock.LoadBackground(clock.BackgroundPath());
  }
  // These two come last, when the numbers, colours, size and image all have their new values.
  clock.DropDrawingObjects();
  clock.Measure();
}

INT_PTR CALLBACK ClockPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<ClockPage>();
    state->clock = reinterpret_cast<AnalogClockAdapter*>(lParam);
    // The window takes over the state here and gives it up in WM_DESTROY.
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<ClockPage>(page);  // the preview, the chosen path, the brushes
    return FALSE;
  }
  ClockPage* state = PageState<ClockPage>(page);
  // Messages can reach a dialog before WM_INITDIALOG, WM_SETFONT for one, and there is no state
  // for them yet.
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_PAINT:
      Paint(page, *state);
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      for (const Swatch& swatch : state->swatches) {
        // A dialog procedure returns this brush directly as its result. It stays the swatch's
        // property, and other static controls fall through to the default colours.
        if (swatch.id == id) return reinterpret_cast<INT_PTR>(swatch.brush);
      }
      return FALSE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (Swatch& swatch : state->swatches) {
        if (swatch.id != id) continue;
        ChooseSwatchColor(page, swatch);
        return TRUE;
      }
      switch (id) {
        case IDC_CLOCK_BACKGROUND:
          if (backgroundPicker.Choose(TEXT("*.ico"))) {
            // The picker is shared by every opening of the page and its path changes with the next
            // choice, so the page keeps its own text for Apply.
            state->chosenPath = CopyName(backgroundPicker.path);
            state->hasPreview = true;
            state->preview =
                LoadXPIcon(backgroundPicker.path, kChosenPreviewSize, kChosenPreviewSize);
            InvalidateRect(page, nullptr, TRUE);
          }
          return TRUE;
        case IDC_CLOCK_NO_BACKGROUND:
          // Choosing a file afterwards sets this again, so the last button pressed decides.
          state->hasPreview = false;
          state->preview.reset();
          InvalidateRect(page, nullptr, TRUE);
          return TRUE;
        case IDC_CLOCK_OWN_SIZE:
          EnableSize(page, *state);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_PAGE_APPLY:
      Apply(page, *state);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// The clock's address travels through the dialog to WM_INITDIALOG, so the clock must still exist
// when the page opens and when it is applied.
void AddClockPage(TabDialog& dialog, AnalogClockAdapter& clock) {
  AddEditorPage(dialog, kCaption, IDD_CLOCK_PAGE, ClockPageProc, &clock);
}
