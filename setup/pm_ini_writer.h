// The installer's writer of the first Pelmora.ini: three hand-made tabs (a
// hosted Today item, an analog clock, the launcher) and one tab for every
// eight programs of the Start menu, sized for the screen and worded for the
// device's language.
#pragma once

#include "model/ini_writer.h"

class PMIniWriter : public IniWriter {
 public:
  // True when the installation may go on: the file was written, or the user
  // chose to keep the one there. False when the file could not be written;
  // the system's last error then says why.
  bool WriteDefaultFile(LPCWSTR installDir, HWND owner);
  // Whether the last WriteDefaultFile put a new file in place.
  bool Wrote() const { return wrote; }

 private:
  void WriteFixedPart(LPCWSTR installDir, int scale, WORD language);
  void WriteSettings(int scale);
  void WriteMessagingTab(LPCWSTR installDir, int scale);
  void WriteClockTab(LPCWSTR installDir);
  void WriteLauncherTab(LPCWSTR installDir, WORD language);
  void WriteProgramTabs(LPCWSTR installDir, int scale);
  // The [IconField] of a hand-made tab and its [Page] up to the tab icon.
  void WriteFieldStart(LPCWSTR installDir, LPCWSTR icon);
  // `key` = the installation folder joined with `relative`.
  void WriteInstallPath(LPCWSTR key, LPCWSTR installDir, LPCWSTR relative);

  bool wrote = false;
};
