// Removal of a folder with everything in it.
#pragma once

#include "platform/base/types.h"

// Deletes every file and folder below `folder`, then `folder` itself. Goes on
// past failures and answers whether everything went. A symbolic link of the
// host folder behind the device is listed as a file and deleted as a link, so
// nothing outside the tree is ever entered or deleted.
bool DeleteDirectoryTree(LPCWSTR folder);
