/* Resource and control identifiers of the sample dialog module, shared by
   its resource script and its code. */
#pragma once

#define IDD_SAMPLE 100
#define IDD_MORE 101
#define IDD_PAGE_ONE 102
#define IDD_PAGE_TWO 103
#define IDM_SAMPLE_KEYS 110

/* The soft keys, as the configuration program numbers them. */
#define IDM_KEY_OK 40006
#define IDM_KEY_CANCEL 40002

#define IDC_LABEL 1001
#define IDC_COUNT 1002
#define IDC_COUNT_SPIN 1003
#define IDC_PUSH 1004
#define IDC_APPLY 1005
#define IDC_OPTIONS 1006
#define IDC_AUTO 1007
#define IDC_MANUAL 1008
#define IDC_RED 1009
#define IDC_GREEN 1010
#define IDC_BLUE 1011
#define IDC_ENTRIES 1012
#define IDC_SWATCHES 1013
#define IDC_SIZE 1014
#define IDC_COLOR 1015
#define IDC_MORE 1016
#define IDC_TABS 1017
#define IDC_STATUS 1019

#define IDC_PAGE_ONE_BOX 2001
#define IDC_PAGE_TWO_EDIT 2101
#define IDC_MORE_EDIT 2201
