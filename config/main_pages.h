// Dialog procedures of the main dialog's pages, in tab order. Each page is
// made with CreateDialogParam and the KarvelConfig as creation parameter.
#pragma once

#include "platform/base/types.h"

INT_PTR CALLBACK TabsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DisplayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK HeadersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BehaviorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK IconOptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
