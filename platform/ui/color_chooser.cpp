// ChooseColor: the colour chooser common dialog, from the platform's own
// template (or the caller's), driven by the working state of
// color_chooser_state.h.
#include "platform/modules/resources.h"
#include "platform/shell/shell_dialogs.h"
#include "platform/ui/color_chooser_palette.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/color_chooser_resources.h"
#include "platform/ui/color_chooser_state.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/commdlg_error.h"
#include "platform/ui/dialog.h"

namespace platform::ui::color {
namespace {

// Lives on RunChooser's stack for the length of the modal run; ChooserProc finds it again through
// DWL_USER. Picks and typed values change choice and custom, and the caller's record gets its
// result only in OnCommand's IDOK case.
struct Session {
  Session(CHOOSECOLOR& cc, COLORREF start)
      : cc(cc), choice(start), custom(cc.lpCustColors, start) {}

  CHOOSECOLOR& cc;
  ColorChoice choice;
  CustomColors custom;
  bool writing = false;  // the dialog itself is changing an edit
};

// Ties an edit and its spin control to the channel they show, so that setup, display and typing
// all run over kChannels instead of naming the three channels apiece.
struct ChannelControls {
  int edit;
  int spin;
  Channel channel;
};
constexpr ChannelControls kChannels[] = {
    {COLOR_RED, COLOR_REDSPIN, Channel::Red},
    {COLOR_GREEN, COLOR_GREENSPIN, Channel::Green},
    {COLOR_BLUE, COLOR_BLUESPIN, Channel::Blue},
};

int ChannelValue(COLORREF rgb, Channel channel) {
  switch (channel) {
    case Channel::Red:
      return GetRValue(rgb);
    case Channel::Green:
      return GetGValue(rgb);
    case Channel::Blue:
      return GetBValue(rgb);
  }
  return 0;
}

// An edit sends EN_CHANGE while its text is being set, before SetDlgItemInt returns. The flag lets
// OnCommand tell that from typing; without it a write from ShowChoice would enter OnTyped, which
// calls ShowChoice again.
void WriteEdit(HWND dialog, Session& s, int id, int value) {
  s.writing = true;
  SetDlgItemInt(dialog, id, static_cast<UINT>(value), FALSE);
  s.writing = false;
}

void ShowCustomColors(HWND dialog, const Session& s) {
  SendDlgItemMessage(dialog, COLOR_CUSTOM1, CPM_SETCOLORS, kCustomCount,
                     reinterpret_cast<LPARAM>(s.custom.colors().data()));
  SendDlgItemMessage(dialog, COLOR_CUSTOM1, CPM_SETMARK, static_cast<WPARAM>(s.custom.target()), 0);
}

// Every control shows the current colour, except the edit being typed in
// (`typing`), which keeps its text and caret.
void ShowChoice(HWND dialog, Session& s, int typing = 0) {
  const COLORREF rgb = s.choice.rgb();
  // The message is handled before SendDlgItemMessage returns, so the address of a local can be
  // passed; it is no longer valid once ShowChoice ends.
  SendDlgItemMessage(dialog, COLOR_CURRENT, CPM_SETCOLORS, 1, reinterpret_cast<LPARAM>(&rgb));
  // Pure red, RGB(255, 0, 0), is index 16, the start of the second row. A colour outside the table
  // sends -1.
  SendDlgItemMessage(dialog, COLOR_BOX1, CPM_SETMARK, static_cast<WPARAM>(BasicIndexOf(rgb)), 0);
  // The field and the bar take CPM_SETHSL without reporting a pick, so showing a colour doesn't
  // come back through OnCommand as a new choice.
  SendDlgItemMessage(dialog, COLOR_RAINBOW, CPM_SETHSL, 0, PackHsl(s.choice.hsl()));
  SendDlgItemMessage(dialog, COLOR_LUMSCROLL, CPM_SETHSL, 0, PackHsl(s.choice.hsl()));
  for (const ChannelControls& c : kChannels) {
    if (c.edit != typing) WriteEdit(dialog, s, c.edit, ChannelValue(rgb, c.channel));
  }
}

void Initialise(HWND dialog, Session& s) {
  SendDlgItemMessage(dialog, COLOR_BOX1, CPM_SETGRID, kBasicColumns, kBasicRows);
  SendDlgItemMessage(dialog, COLOR_BOX1, CPM_SETCOLORS, kBasicCount,
                     reinterpret_cast<LPARAM>(kBasicColors));
  SendDlgItemMessage(dialog, COLOR_CUSTOM1, CPM_SETGRID, kCustomCount, 1);
  ShowCustomColors(dialog, s);
  SendDlgItemMessage(dialog, COLOR_CURRENT, CPM_SETGRID, 1, 1);
  for (const ChannelControls& c : kChannels) {
    // Three digits are enough for 255 but also admit 999, so OnTyped still passes the text through
    // ReadChannel.
    SendDlgItemMessage(dialog, c.edit, EM_LIMITTEXT, 3, 0);
    SendDlgItemMessage(dialog, c.spin, UDM_SETRANGE32, 0, 255);
  }
  ShowChoice(dialog, s);
  if (s.cc.Flags & CC_PREVENTFULLOPEN) {
    // Only the basic and custom colours remain to choose from.
    const int defining[] = {COLOR_RAINBOW,  COLOR_LUMSCROLL, COLOR_ADD,        COLOR_RED,
                            COLOR_GREEN,    COLOR_BLUE,      COLOR_REDSPIN,    COLOR_GREENSPIN,
                            COLOR_BLUESPIN, COLOR_REDACCEL,  COLOR_GREENACCEL, COLOR_BLUEACCEL};
    for (int id : defining) {
      // A caller's own template may lack some of these controls, so each one is looked up before
      // use.
      if (const HWND control = GetDlgItem(dialog, id)) {
        ShowWindow(control, SW_HIDE);
        // Hiding alone leaves a control within reach of its mnemonic key; disabling closes that
        // way too.
        EnableWindow(control, FALSE);
      }
    }
  }
}

// Takes the typed channel into the choice and refreshes every other control. The edit itself is
// left alone, so the caret stays put, unless ReadChannel asks for its text to be rewritten.
void OnTyped(HWND dialog, Session& s, const ChannelControls& c) {
  WCHAR text[16] = {};
  GetDlgItemText(dialog, c.edit, text, 16);
  const TypedChannel typed = ReadChannel(text);
  s.choice.SetChannel(c.channel, typed.value);
  ShowChoice(dialog, s, c.edit);
  if (typed.rewrite) {
    WriteEdit(dialog, s, c.edit, typed.value);
    // Replacing the text loses the caret position. Position 3 is the end of the longest value, and
    // an edit holds a larger position to the end of a shorter text.
    SendDlgItemMessage(dialog, c.edit, EM_SETSEL, 3, 3);
  }
}

// Answers whether the command was the dialog's.
bool OnCommand(HWND dialog, Session& s, int id, int code) {
  switch (id) {
    case IDOK:
      // The results are stored before the dialog is ended. IDCANCEL skips both writes, so a
      // cancelled run leaves the caller's colour and custom array as they were.
      s.cc.rgbResult = s.choice.rgb();
      s.custom.CopyTo(s.cc.lpCustColors);
      EndDialog(dialog, IDOK);
      return true;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return true;
    case COLOR_BOX1:
      if (code != CPN_CHANGED) return false;
      // A negative answer means no cell is marked and must not be used as an index into
      // kBasicColors.
      if (const LRESULT i = SendDlgItemMessage(dialog, id, CPM_GETMARK, 0, 0); i >= 0) {
        s.choice.SetRgb(kBasicColors[i]);
        ShowChoice(dialog, s);
      }
      return true;
    case COLOR_CUSTOM1:
      if (code != CPN_CHANGED) return false;
      if (const LRESULT i = SendDlgItemMessage(dialog, id, CPM_GETMARK, 0, 0); i >= 0) {
        s.choice.SetRgb(s.custom.Pick(static_cast<int>(i)));
        ShowChoice(dialog, s);
      }
      return true;
    case COLOR_RAINBOW: {
      if (code != CPN_CHANGED) return false;
      // The field answers with lightness 0, having none of its own. Only hue and saturation are
      // taken, since using the whole value would turn the choice black.
      const Hsl picked = UnpackHsl(SendDlgItemMessage(dialog, id, CPM_GETHSL, 0, 0));
      s.choice.SetHueSaturation(picked.hue, picked.saturation);
      ShowChoice(dialog, s);
      return true;
    }
    case COLOR_LUMSCROLL: {
      if (code != CPN_CHANGED) return false;
      const Hsl picked = UnpackHsl(SendDlgItemMessage(dialog, id, CPM_GETHSL, 0, 0));
      // The bar's hue and saturation are just what it was last sent, so lightness is the one part
      // of its answer that is news.
      s.choice.SetLightness(picked.lightness);
      ShowChoice(dialog, s);
      return true;
    }
    case COLOR_ADD:
      if (code != BN_CLICKED) return false;
      s.custom.Add(s.choice.rgb());
      // ShowChoice doesn't touch the custom row, so an added colour has to be shown here.
      ShowCustomColors(dialog, s);
      return true;
    default:
      for (const ChannelControls& c : kChannels) {
        if (id == c.edit && code == EN_CHANGE && !s.writing) {
          OnTyped(dialog, s, c);
          return true;
        }
      }
      return false;
  }
}

// WM_INITDIALOG brings the Session in lParam; every later message fetches it from DWL_USER. Once
// the dialog is set up, the caller's hook, if enabled, sees each message before the dialog does.
INT_PTR CALLBACK ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* s = reinterpret_cast<Session*>(lParam);
    // Stored before the setup calls below, because they send messages that re-enter this procedure
    // and need the session, such as EN_CHANGE from the edits.
    SetWindowLongPtr(dialog, DWL_USER, lParam);
    SHINITDLGINFO full{};
    full.dwMask = SHIDIM_FLAGS;
    full.hDlg = dialog;
    full.dwFlags = SHIDIF_SIZEDLGFULLSCREEN;
    SHInitDialog(&full);
    SHMENUBARINFO keys{};
    keys.cbSize = sizeof(SHMENUBARINFO);
    keys.hwndParent = dialog;
    keys.nToolBarId = IDM_CHOOSECOLOR_SOFTKEYS;
    keys.hInstRes = ColorChooserInstance();
    SHCreateMenuBar(&keys);
    Initialise(dialog, *s);
    // For this message the hook runs last, on finished controls, and gets the CHOOSECOLOR record
    // as lParam in place of the Session. Its answer decides whether the system sets the default
    // focus.
    if (s->cc.Flags & CC_ENABLEHOOK) {
      return static_cast<INT_PTR>(
          s->cc.lpfnHook(dialog, message, wParam, reinterpret_cast<LPARAM>(&s->cc)));
    }
    return TRUE;
  }
  auto* s = reinterpret_cast<Session*>(GetWindowLongPtr(dialog, DWL_USER));
  // A dialog receives some messages ahead of WM_INITDIALOG, when no session is stored yet.
  if (s == nullptr) return FALSE;
  // A nonzero answer from the hook ends the handling. If it claims the IDOK command, OnCommand
  // never runs, so neither the result is stored nor the dialog ended here.
  if ((s->cc.Flags & CC_ENABLEHOOK) && s->cc.lpfnHook(dialog, message, wParam, lParam) != 0) {
    return TRUE;
  }
  if (message == WM_COMMAND) {
    return OnCommand(dialog, *s, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  }
  return FALSE;
}

// Runs the dialog modally on the caller's record; the dialog's answer.
INT_PTR RunChooser(HINSTANCE instance, LPCWSTR name, CHOOSECOLOR& cc) {
  // Without CC_RGBINIT the incoming rgbResult is ignored and the choice starts at black.
  Session session(cc, (cc.Flags & CC_RGBINIT) ? cc.rgbResult : RGB(0, 0, 0));
  return DialogBoxParam(instance, name, cc.hwndOwner, ChooserProc,
                        reinterpret_cast<LPARAM>(&session));
}

}  // namespace
}  // namespace platform::ui::color

// Checks the record, picks the template and runs the dialog. Each check that fails leaves its own
// error code, while Cancel returns FALSE with the code still 0, which is how a caller tells the
// two apart.
BOOL ChooseColor(LPCHOOSECOLOR cc) {
  using namespace platform::ui;
  SetCommDlgError(0);
  if (cc == nullptr || cc->lStructSize != sizeof(CHOOSECOLOR)) {
    SetCommDlgError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (cc->lpCustColors == nullptr) {
    SetCommDlgError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if ((cc->Flags & CC_ENABLEHOOK) && cc->lpfnHook == nullptr) {
    SetCommDlgError(CDERR_NOHOOK);
    return FALSE;
  }
  HINSTANCE instance = color::ColorChooserInstance();
  LPCWSTR name = MAKEINTRESOURCE(IDD_CHOOSECOLOR);
  // Tested before CC_ENABLETEMPLATE, so a record with both flags fails here.
  if (cc->Flags & CC_ENABLETEMPLATEHANDLE) {
    // A template in memory needs a way to run one; this platform runs
    // dialogs only from a module's resources.
    SetCommDlgError(CDERR_NOTEMPLATE);
    return FALSE;
  }
  if (cc->Flags & CC_ENABLETEMPLATE) {
    // CHOOSECOLOR declares hInstance as a window handle, hence the cast to the module handle it
    // carries.
    instance = reinterpret_cast<HINSTANCE>(cc->hInstance);
    name = cc->lpTemplateName;
    if (instance == nullptr) {
      SetCommDlgError(CDERR_NOHINSTANCE);
      return FALSE;
    }
    if (name == nullptr) {
      SetCommDlgError(CDERR_NOTEMPLATE);
      return FALSE;
    }
    // Looking the template up first gives a missing one its own error code rather than the general
    // CDERR_DIALOGFAILURE below.
    if (FindResource(instance, name, RT_DIALOG) == nullptr) {
      SetCommDlgError(CDERR_FINDRESFAILURE);
      return FALSE;
    }
  }
  // The template's controls are created by class name, so the part classes must be registered
  // before the dialog is.
  color::RegisterColorChooserParts();
  const INT_PTR result = color::RunChooser(instance, name, *cc);
  if (result == -1) {
    SetCommDlgError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  return result == IDOK ? TRUE : FALSE;
}
