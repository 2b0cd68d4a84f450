/* Identifiers shared by test_dialogs.rc and the tests (only #defines, so
   that the resource compiler reads it too). */
#pragma once

#define IDD_FONTED 101
#define IDD_SYSTEM 102
#define IDD_EXTENDED 103
#define IDD_CHILD 104
#define IDD_UNKNOWN_CLASS 105
#define IDD_FULLSCREEN 106
#define IDD_EMPTY 107
#define IDD_OWN_CLASS 108

#define IDM_SOFTKEYS 110
#define IDM_NESTED 111
#define IDM_EXTENDED 112
#define IDM_ONE_KEY 113
#define IDM_POPUP_KEY 114

#define IDC_LABEL 1000
#define IDC_EDIT 1001
#define IDC_CHECK 1002
#define IDC_RADIO1 1003
#define IDC_RADIO2 1004
#define IDC_RADIO3 1005
#define IDC_APPLY 1006
#define IDC_SPIN 1007
#define IDC_LIST 1008
#define IDC_COMBO 1009
#define IDC_NUMBER 1010

#define IDS_FIRST 150
#define IDS_SECOND 151
#define IDS_LATER 300

#define ID_OK_KEY 40006
#define ID_CANCEL_KEY 40002
