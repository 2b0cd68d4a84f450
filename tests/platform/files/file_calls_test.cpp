/*
 * Drives the Win32-style file calls and checks three things: the result, the last error and,
 * through the host file system, what is really on disk. The fixture gives each test a new device
 * root, so the device name \a.txt is the host file a.txt below root. Several tests walk a table
 * whose rows share the same files, so the order of rows and the closing of handles between them
 * matter. The last error belongs to the latest call and is read before another file call can
 * replace it.
 */
#include <string>
#include <vector>

#include "device_root_fixture.h"
#include "platform/files/files.h"
#include "platform/text/utf8.h"

namespace {

using FileCallsTest = DeviceRootTest;

// Leaves out the arguments that no test here varies: security attributes, file attributes and
// template handle.
HANDLE Open(LPCWSTR name, DWORD access, DWORD share, DWORD disposition) {
  return CreateFile(name, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(FileCallsTest, CreateFileAnswersWithTheDevicesErrorCodes) {
  HostFile("Data/existing.txt", "old");
  HostFile("Data/readonly.txt");
  // Set through the device's own call, so the tests below depend on the device's read-only
  // attribute and not on host permissions chosen by hand.
  ASSERT_TRUE(SetFileAttributes(u"\\Data\\readonly.txt", FILE_ATTRIBUTE_READONLY));
  struct Case {
    LPCWSTR name;
    DWORD access;
    DWORD disposition;
    DWORD error;  // last error afterwards; the open fails unless 0 or 183
  };
  // The rows run in order on the same files. Missing names come first, and fresh.txt is created
  // only by its own row, so it succeeds with error 0. OPEN_ALWAYS on a file that is there also
  // succeeds but reports ERROR_ALREADY_EXISTS. 99 is not a disposition at all.
  const Case cases[] = {
      {u"\\Data\\missing.txt", GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
      {u"\\Data\\missing.txt", GENERIC_WRITE, TRUNCATE_EXISTING, ERROR_FILE_NOT_FOUND},
      {u"\\Nowhere\\file.txt", GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
      {u"\\Data\\existing.txt\\below", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
      {u"\\Data\\existing.txt", GENERIC_WRITE, CREATE_NEW, ERROR_FILE_EXISTS},
      {u"\\Data", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"\\Data\\readonly.txt", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {u"\\Data\\existing.txt", GENERIC_READ, 99, ERROR_INVALID_PARAMETER},
      {u"\\Data\\existing.txt", GENERIC_READ, OPEN_ALWAYS, ERROR_ALREADY_EXISTS},
      {u"\\Data\\fresh.txt", GENERIC_WRITE, OPEN_ALWAYS, ERROR_SUCCESS},
      {u"\\Data\\readonly.txt", GENERIC_READ, OPEN_EXISTING, ERROR_SUCCESS},
  };
  for (const Case& c : cases) {
    // A value no case expects. It shows that a successful open sets the last error to 0 instead of
    // leaving the old one.
    SetLastError(12345);
    const HANDLE h = Open(c.name, c.access, FILE_SHARE_READ, c.disposition);
    // ERROR_ALREADY_EXISTS is a note on a successful open, not a failure, so both codes must come
    // with a valid handle.
    const bool opens = c.error == ERROR_SUCCESS || c.error == ERROR_ALREADY_EXISTS;
    // Streams do not print UTF-16 text, so a failure shows the length of the name instead, such as
    // 5 for \Data.
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, opens) << std::u16string(c.name).size();
    EXPECT_EQ(GetLastError(), c.error) << std::u16string(c.name).size() << " " << c.disposition;
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  EXPECT_EQ(HostContents("Data/existing.txt"), "old");  // no failed open truncated it
  // The read-only attribute guards against deletion as well as against opening for writing.
  EXPECT_FALSE(DeleteFile(u"\\Data\\readonly.txt"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(FileCallsTest, CreateAlwaysReplacesTheContentsOfAnExistingFile) {
  HostFile("a.txt", "long old contents");
  const HANDLE h = Open(u"\\a.txt", GENERIC_WRITE, 0, CREATE_ALWAYS);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Success still sets this error, which tells the caller that an existing file was replaced.
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(h, "new", 3, &written, nullptr));
  EXPECT_EQ(written, 3u);
  CloseHandle(h);
  // The old text was 17 bytes long and the new one is 3. Had the open not emptied the file, the
  // rest of the old text would follow.
  EXPECT_EQ(HostContents("a.txt"), "new");
}

TEST_F(FileCallsTest, SharingModesDecideWhetherASecondOpenSucceeds) {
  HostFile("shared.txt");
  struct Case {
    DWORD firstAccess, firstShare, secondAccess, secondShare;
    bool secondOpens;
  };
  // Each open must be allowed by the other: the access of the second by the share mode of the
  // first, and the access of the first by the share mode of the second. In the third row the
  // second open only reads, which the first allows, but it does not share writing while the first
  // handle writes, so it is refused.
  const Case cases[] = {
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
      {GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false},  // 2nd denies writers
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false},
  };
  for (const Case& c : cases) {
    const HANDLE first = Open(u"\\shared.txt", c.firstAccess, c.firstShare, OPEN_EXISTING);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // The other spelling shows that sharing is tracked by file and not by the text of the name.
    const HANDLE second = Open(u"\\SHARED.TXT", c.secondAccess, c.secondShare, OPEN_EXISTING);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens);
    if (second == INVALID_HANDLE_VALUE) {
      EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    } else {
      CloseHandle(second);
    }
    // Both handles must be gone before the next row, or a leftover open would decide its result.
    CloseHandle(first);
  }
  // An open handle that does not share deletion blocks it. The same call succeeds once the handle
  // is closed.
  const HANDLE open = Open(u"\\shared.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_FALSE(DeleteFile(u"\\shared.txt"));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(open);
  EXPECT_TRUE(DeleteFile(u"\\shared.txt"));
}

// A read of an existing file named exactly takes a shorter way than one
// named in another case; both meet the same checks and read the same bytes.
TEST_F(FileCallsTest, ReadsNamedExactlyOrInAnotherCaseAnswerAlike) {
  HostFile("Data/Note.txt", "note");
  // This folder lies beside the device root, not in it. The link away leads there, so a file
  // behind it must look like a missing path in either spelling, while alias.txt stays inside the
  // root and opens.
  std::filesystem::create_directories(base / "outside");
  std::ofstream(base / "outside" / "far.txt") << "far";
  std::filesystem::create_directory_symlink(base / "outside", root / "Data" / "away");
  std::filesystem::create_symlink(root / "Data" / "Note.txt", root / "Data" / "alias.txt");
  struct Case {
    LPCWSTR exact;
    LPCWSTR otherCase;
    DWORD error;           // 0: opens
    const char* contents;  // what a read gives when it opens
  };
  const Case cases[] = {
      {u"\\Data\\Note.txt", u"\\DATA\\note.TXT", ERROR_SUCCESS, "note"},
      {u"\\Data\\alias.txt", u"\\data\\ALIAS.txt", ERROR_SUCCESS, "note"},  // the link's file
      {u"\\Data", u"\\data", ERROR_ACCESS_DENIED, nullptr},
      {u"\\Data\\away\\far.txt", u"\\data\\AWAY\\far.txt", ERROR_PATH_NOT_FOUND, nullptr},
      {u"\\Data\\gone.txt", u"\\DATA\\Gone.txt", ERROR_FILE_NOT_FOUND, nullptr},
  };
  for (const Case& c : cases) {
    for (LPCWSTR name : {c.exact, c.otherCase}) {
      const std::string label = platform::text::ToUtf8(name);
      SetLastError(12345);
      const HANDLE h = Open(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
      EXPECT_EQ(GetLastError(), c.error) << label;
      // Stops the test on a mismatch, because the lines below compare with c.contents, which is
      // null for the rows that must fail.
      ASSERT_EQ(h != INVALID_HANDLE_VALUE, c.contents != nullptr) << label;
      if (h == INVALID_HANDLE_VALUE) continue;
      char bytes[16] = {};
      DWORD read = 0;
      // Asking for 16 bytes of a 4-byte file succeeds; only the count tells how much of the buffer
      // is filled.
      EXPECT_TRUE(ReadFile(h, bytes, sizeof bytes, &read, nullptr));
      EXPECT_EQ(std::string(bytes, read), c.contents) << label;
      // The open counts for sharing: a writer that shares nothing is refused.
      EXPECT_EQ(Open(u"\\data\\NOTE.txt", GENERIC_WRITE, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
      EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION) << label;
      CloseHandle(h);
    }
  }
  // Opens only if every handle of the loop was released, so it also shows that CloseHandle ends a
  // reader's claim.
  const HANDLE writer = Open(u"\\data\\note.txt", GENERIC_WRITE, 0, OPEN_EXISTING);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  // The reader shares everything, but the writer shares nothing, so the exact name must be refused
  // here too.
  EXPECT_EQ(
      Open(u"\\Data\\Note.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING),
      INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  CloseHandle(writer);
}

TEST_F(FileCallsTest, ReadWriteAndSeekMoveOneFilePosition) {
  const HANDLE h = Open(u"\\pos.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD done = 0;
  ASSERT_TRUE(WriteFile(h, "hello world", 11, &done, nullptr));
  EXPECT_EQ(GetFileSize(h, nullptr), 11u);

  struct Seek {
    LONG distance;
    DWORD method;
    DWORD position;  // INVALID_SET_FILE_POINTER: fails and stays
  };
  // Traced on the 11 bytes of hello world: 6 from the start; 11 - 5 = 6; 6 + 2 = 8; 8 - 9 = -1,
  // which fails; moving by 0 then shows the position is still 8. Position 20 lies past the end and
  // is allowed. The last row returns to 6 for the read below.
  const Seek seeks[] = {{6, FILE_BEGIN, 6},   {-5, FILE_END, 6},
                        {2, FILE_CURRENT, 8}, {-9, FILE_CURRENT, INVALID_SET_FILE_POINTER},
                        {0, FILE_CURRENT, 8}, {20, FILE_BEGIN, 20},
                        {6, FILE_BEGIN, 6}};
  for (const Seek& s : seeks) {
    EXPECT_EQ(SetFilePointer(h, s.distance, nullptr, s.method), s.position) << s.distance;
    if (s.position == INVALID_SET_FILE_POINTER) {
      EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    }
  }
  char buffer[16] = {};
  ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &done, nullptr));
  // Five bytes also show that seeking to 20 did not make the file longer.
  EXPECT_EQ(std::string(buffer, done), "world");
  ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &done, nullptr));  // at the end: no error
  EXPECT_EQ(done, 0u);

  // SetEndOfFile cuts at the current position, so the seek decides the new size: 5 bytes, hello.
  SetFilePointer(h, 5, nullptr, FILE_BEGIN);
  ASSERT_TRUE(SetEndOfFile(h));
  EXPECT_EQ(GetFileSize(h, nullptr), 5u);
  ASSERT_TRUE(CloseHandle(h));
  EXPECT_EQ(HostContents("pos.bin"), "hello");

  // The handle is gone now.
  EXPECT_FALSE(ReadFile(h, buffer, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileCallsTest, AccessModesLimitWhatAHandleMayDo) {
  HostFile("data.txt", "abc");
  DWORD done = 0;
  char buffer[4];
  // The file itself may be written. What refuses the call is the access asked for when the handle
  // was opened.
  const HANDLE reader = Open(u"\\data.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_FALSE(WriteFile(reader, "x", 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(reader);
  const HANDLE writer = Open(u"\\data.txt", GENERIC_WRITE, 0, OPEN_EXISTING);
  EXPECT_FALSE(ReadFile(writer, buffer, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  CloseHandle(writer);
}

TEST_F(FileCallsTest, ReplacingRenameIsAllOrNothing) {
  HostFile("Pelmora.ini", "old");
  HostFile("Pelmora.tmp", "new");
  // MoveFile does not replace a file that is there; that takes MoveFileEx with
  // MOVEFILE_REPLACE_EXISTING.
  EXPECT_FALSE(MoveFile(u"\\Pelmora.tmp", u"\\Pelmora.ini"));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

  // Must stand right before the call it is meant for, since it makes the next rename fail. Both
  // files must then be as they were, so a program that saves by renaming a new file over the old
  // one loses neither.
  platform::host::FailNextFileOperation(platform::host::FileOperation::kRename);
  EXPECT_FALSE(MoveFileEx(u"\\Pelmora.tmp", u"\\pelmora.INI", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(HostContents("Pelmora.ini"), "old");
  EXPECT_EQ(HostContents("Pelmora.tmp"), "new");

  EXPECT_TRUE(MoveFileEx(u"\\Pelmora.tmp", u"\\pelmora.INI", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(HostContents("Pelmora.ini"), "new");
  EXPECT_FALSE(std::filesystem::exists(root / "Pelmora.tmp"));
  EXPECT_FALSE(std::filesystem::exists(root / "pelmora.INI"));  // the existing name was replaced
}

TEST_F(FileCallsTest, InjectedWriteAndCreateFailuresHitOnlyTheNextCall) {
  const HANDLE h = Open(u"\\a.txt", GENERIC_WRITE, 0, CREATE_NEW);
  // Starts at 7 so that the 0 below can only come from the failing call.
  DWORD done = 7;
  platform::host::FailNextFileOperation(platform::host::FileOperation::kWrite);
  EXPECT_FALSE(WriteFile(h, "abc", 3, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
  EXPECT_EQ(done, 0u);
  // The failed write must not have moved the position or left bytes behind, or the file would hold
  // more than one abc.
  EXPECT_TRUE(WriteFile(h, "abc", 3, &done, nullptr));
  CloseHandle(h);
  EXPECT_EQ(HostContents("a.txt"), "abc");

  // CREATE_ALWAYS would empty the file. The failure has to come before that, so the old contents
  // are still there afterwards.
  platform::host::FailNextFileOperation(platform::host::FileOperation::kCreate);
  EXPECT_EQ(Open(u"\\a.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(HostContents("a.txt"), "abc");
}

TEST_F(FileCallsTest, FoldersAreMadeAndRemovedWithTheirErrors) {
  HostFile("Full/file.txt");
  struct Case {
    LPCWSTR path;
    DWORD error;  // 0: RemoveDirectory succeeds
  };
  ASSERT_TRUE(CreateDirectory(u"\\Empty", nullptr));
  // Differs only in case from the folder just made and so names the same one.
  EXPECT_FALSE(CreateDirectory(u"\\empty", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectory(u"\\No\\Such", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // The last row removes the folder made above under another spelling, so it has to succeed, and
  // the check after the loop looks for the host name Empty. A file is refused as not being a
  // folder, and the root cannot be removed.
  const Case cases[] = {
      {u"\\Full", ERROR_DIR_NOT_EMPTY},
      {u"\\Full\\file.txt", ERROR_DIRECTORY},
      {u"\\Missing", ERROR_PATH_NOT_FOUND},
      {u"\\", ERROR_ACCESS_DENIED},
      {u"\\EMPTY", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveDirectory(c.path), c.error == 0 ? TRUE : FALSE);
    if (c.error) {
      EXPECT_EQ(GetLastError(), c.error);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(root / "Empty"));
  // Compared whole, so no other attribute bit may be set. A plain file answers
  // FILE_ATTRIBUTE_NORMAL rather than 0.
  EXPECT_EQ(GetFileAttributes(u"\\full"), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributes(u"\\Full\\FILE.TXT"), FILE_ATTRIBUTE_NORMAL);
  // The error tells which part is missing: the file in a folder that is there, or the folder
  // itself. RemoveDirectory above makes no such difference and answers ERROR_PATH_NOT_FOUND for
  // \Missing.
  EXPECT_EQ(GetFileAttributes(u"\\Full\\none"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributes(u"\\None\\none"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileCallsTest, CopyFileRespectsAnExistingTarget) {
  HostFile("src.txt", "source");
  HostFile("dst.txt", "target");
  // TRUE means fail if the target exists. The error is ERROR_FILE_EXISTS, not the
  // ERROR_ALREADY_EXISTS that MoveFile gives.
  EXPECT_FALSE(CopyFile(u"\\src.txt", u"\\dst.txt", TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(HostContents("dst.txt"), "target");
  EXPECT_TRUE(CopyFile(u"\\src.txt", u"\\DST.txt", FALSE));
  EXPECT_EQ(HostContents("dst.txt"), "source");
  EXPECT_FALSE(CopyFile(u"\\none.txt", u"\\x.txt", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileCallsTest, TempFileNamesAreFreshFilesInTheGivenFolder) {
  ASSERT_TRUE(CreateDirectory(u"\\Temp", nullptr));
  WCHAR name[MAX_PATH];
  // Number 0 asks for the first free name and creates the file. Only three letters of the prefix
  // are used, so PMINI becomes PMI, and the result is the number that went into the name.
  EXPECT_EQ(GetTempFileName(u"\\Temp", u"PMINI", 0, name), 1u);
  EXPECT_EQ(std::u16string(name), u"\\Temp\\PMI1.tmp");
  EXPECT_TRUE(std::filesystem::exists(root / "Temp" / "PMI1.tmp"));
  // A folder given with its closing backslash must not get a second one.
  EXPECT_EQ(GetTempFileName(u"\\Temp\\", u"PMINI", 0, name), 2u);  // the first is taken
  EXPECT_EQ(std::u16string(name), u"\\Temp\\PMI2.tmp");
  // A number other than 0 is used as given, written in hex, without looking at the folder or
  // creating a file.
  EXPECT_EQ(GetTempFileName(u"\\Temp", u"x", 0x1AB, name), 0x1ABu);
  EXPECT_EQ(std::u16string(name), u"\\Temp\\x1AB.tmp");
  EXPECT_FALSE(std::filesystem::exists(root / "Temp" / "x1AB.tmp"));  // only named
}

}  // namespace
