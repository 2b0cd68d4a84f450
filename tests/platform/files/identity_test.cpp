/*
 * Checks how a file read notes the identity of what it read, so that a later StillSame can tell
 * whether those bytes still hold. ReadNotingIdentity returns the bytes and, for a name spelled
 * exactly, an identity. If the file changed too shortly before the read, its time stamp cannot
 * rule out a second change, and the identity is not yet settled. The tests cover both states: a
 * rewrite right after the read, and changes to a file that SettledRead has waited for.
 */
#include <chrono>
#include <limits>
#include <thread>

#include "device_root_fixture.h"
#include "platform/files/internal.h"

namespace {

using platform::files::NotedRead;
using platform::files::ReadNotingIdentity;
using platform::files::StillSame;

using IdentityTest = DeviceRootTest;

// A limit no file reaches, so the read is not cut.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// A read of `path` once the file is settled: its last change lies a whole
// stamp step back, which takes a clock tick (or two seconds on a file system
// of whole seconds).
NotedRead SettledRead(const std::u16string& path) {
  // Bounds the wait. When the time is up the last read is returned unsettled, so callers must
  // check settled themselves.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  NotedRead read = ReadNotingIdentity(path, kWhole);
  while (read.identity && !read.identity->settled && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Reads again because settled describes the moment of the read; waiting does not change a
    // result already held.
    read = ReadNotingIdentity(path, kWhole);
  }
  return read;
}

TEST_F(IdentityTest, ReadsTellWhatIsThereAndWhenTheNameIsExact) {
  HostFile("Windows/app.exe", "PelmoraStandInProgram\n");
  HostFile("Windows/Large.ico", std::string(10000, 'i'));
  std::filesystem::create_directories(root / "Windows" / "Folder");
  std::filesystem::create_symlink(root / "Windows" / "app.exe", root / "Windows" / "link.exe");
  // The program text is 21 letters and a newline, hence 22. The column exact says whether an
  // identity is expected; a folder has one even though it has no bytes.
  struct Case {
    std::u16string path;
    std::size_t limit;
    bool exists, folder, hasBytes;
    std::size_t size;
    bool exact;
  } cases[] = {
      {u"\\Windows\\app.exe", kWhole, true, false, true, 22, true},
      {u"\\WINDOWS\\App.EXE", kWhole, true, false, true, 22, false},   // matched by case
      {u"\\Windows\\link.exe", kWhole, true, false, true, 22, false},  // through a link
      {u"\\Windows\\Large.ico", 4096, true, false, true, 4096, true},  // cut at the limit
      {u"\\Windows\\Folder", kWhole, true, true, false, 0, true},
      {u"\\Windows\\gone.exe", kWhole, false, false, false, 0, false},
      {u"\\Nowhere\\gone.exe", kWhole, false, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
    const NotedRead read = ReadNotingIdentity(c.path, c.limit);
    EXPECT_EQ(read.exists, c.exists);
    EXPECT_EQ(read.folder, c.folder);
    ASSERT_EQ(read.bytes.has_value(), c.hasBytes);
    if (c.hasBytes) {
      EXPECT_EQ(read.bytes->size(), c.size);
    }
    EXPECT_EQ(read.identity.has_value(), c.exact);
  }
  EXPECT_EQ(*ReadNotingIdentity(u"\\Windows\\app.exe", kWhole).bytes, "PelmoraStandInProgram\n");
}

// Where the kernel stamps changes from the coarse clock alone, the read and
// the rewrite mostly fall in one tick: the same change time and size, yet
// other bytes.
TEST_F(IdentityTest, ARewriteOfTheSameSizeJustAfterTheReadIsSeen) {
  // Whether the read and the rewrite share a tick is chance, so one round could pass by luck.
  for (int i = 0; i < 50; ++i) {
    HostFile("Windows/app.exe", "one");
    const NotedRead read = ReadNotingIdentity(u"\\Windows\\app.exe", kWhole);
    ASSERT_TRUE(read.identity);
    HostFile("Windows/app.exe", "two");
    EXPECT_FALSE(StillSame(*read.identity));
  }
}

TEST_F(IdentityTest, EveryChangeOfASettledFileIsSeen) {
  struct Case {
    const char* what;
    void (*change)(const std::filesystem::path& file);
  } cases[] = {
      {"same size, other bytes", [](const std::filesystem::path& f) { std::ofstream(f) << "two"; }},
      {"grown", [](const std::filesystem::path& f) { std::ofstream(f) << "three"; }},
      {"replaced by a rename",
       [](const std::filesystem::path& f) {
         // The new file has the same name, size and bytes as the old one; only the file behind the
         // name is another.
         std::ofstream(f.string() + ".new") << "one";
         std::filesystem::rename(f.string() + ".new", f);
       }},
      {"deleted", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
      {"made read-only",
       [](const std::filesystem::path& f) {
         // Changes the permissions only; the contents stay as they were.
         std::filesystem::permissions(f, std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostFile("Windows/app.exe", "one");
    const NotedRead read = SettledRead(u"\\Windows\\app.exe");
    ASSERT_TRUE(read.identity);
    ASSERT_TRUE(read.identity->settled);
    // Shows that an untouched file counts as the same. Without this, a StillSame that refused
    // everything would pass.
    EXPECT_TRUE(StillSame(*read.identity));
    c.change(root / "Windows" / "app.exe");
    EXPECT_FALSE(StillSame(*read.identity));
    // Lets each row start from a newly made file. After the row that deletes it there is nothing
    // to remove, which is no error.
    std::filesystem::remove(root / "Windows" / "app.exe");
  }
}

}  // namespace
