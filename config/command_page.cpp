// The "Command" page: what a button hands to the shell. As "Choose
// application" (a new program-icon button) it also gives the button's icon
// part the chosen program.
#include "config/command_adapter.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/part_adapters.h"
#include "config/tab_dialog.h"
#include "platform/text/text.h"

namespace {

// Shared by "Command" and "Choose application" for the whole run.
PickerSlot commandPicker;

struct CommandPage {
  CommandAdapter* command;
  IconAdapter* icon;  // only for "Choose application"
  // What the two edits were given: a command whose edits still read so
  // stays as it was, with the parameters it had ("q.exe" in quotes has
  // empty ones, which the edit cannot show).
  WCHAR shownFile[MAX_PATH] = {};
  WCHAR shownParameters[MAX_PATH] = {};
};

struct CommandRequest {
  CommandAdapter* command;
  IconAdapter* icon;
};

void Initialize(HWND page, CommandPage& state) {
  commandPicker.Prepare(page, PageInstance(page), nullptr);
  if (state.command->File() != nullptr)
    SetDlgItemText(page, IDC_COMMAND_FILE, state.command->File());
  if (state.command->Parameters() != nullptr) {
    SetDlgItemText(page, IDC_COMMAND_PARAMETERS, state.command->Parameters());
  }
  GetDlgItemText(page, IDC_COMMAND_FILE, state.shownFile, MAX_PATH);
  GetDlgItemText(page, IDC_COMMAND_PARAMETERS, state.shownParameters, MAX_PATH);
}

void Apply(HWND page, const CommandPage& state) {
  const EditText file(page, IDC_COMMAND_FILE);
  const EditText parameters(page, IDC_COMMAND_PARAMETERS);
  if (lstrcmp(file.text, state.shownFile) == 0 &&
      lstrcmp(parameters.text, state.shownParameters) == 0) {
    return;
  }
  state.command->SetCommand(file.text, parameters.text);
  // The button takes its icon from the program it starts.
  if (state.icon != nullptr && state.command->File() != nullptr) {
    state.icon->LoadIcon(state.command->File());
  }
}

INT_PTR CALLBACK CommandPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto& request = *reinterpret_cast<const CommandRequest*>(lParam);
    Initialize(page, AttachPageState(page, std::make_unique<CommandPage>(
                                               CommandPage{request.command, request.icon})));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<CommandPage>(page);
    return FALSE;
  }
  CommandPage* state = PageState<CommandPage>(page);
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      const WCHAR* filter = nullptr;
      switch (LOWORD(wParam)) {
        case IDC_COMMAND_EXE:
          filter = TEXT("*.exe");
          break;
        case IDC_COMMAND_LNK:
          filter = TEXT("*.lnk");
          break;
        case IDC_COMMAND_ANY:
          filter = TEXT("*.*");
          break;
        default:
          return FALSE;
      }
      if (commandPicker.Choose(filter)) SetDlgItemText(page, IDC_COMMAND_FILE, commandPicker.path);
      return TRUE;
    }
    case WM_PAGE_APPLY:
      Apply(page, *state);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddCommandPage(TabDialog& dialog, CommandAdapter& command) {
  CommandRequest request{&command, nullptr};
  AddEditorPage(dialog, IDS_PAGE_COMMAND, IDD_COMMAND_PAGE, CommandPageProc, &request);
}

void AddChooseApplicationPage(TabDialog& dialog, CommandAdapter& command, IconAdapter& icon) {
  CommandRequest request{&command, &icon};
  AddEditorPage(dialog, IDS_PAGE_CHOOSE_APPLICATION, IDD_COMMAND_PAGE, CommandPageProc, &request);
}
