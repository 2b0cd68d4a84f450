// The file a button hands to the shell, and the parameters that go with it.
#pragma once

#include <memory>

#include "model/text_pool.h"
#include "platform/base/types.h"

class Command {
 public:
  virtual ~Command() = default;

  // Takes the key Command; any other key is declined.
  virtual bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength);
  // Starts the file with the shell's default action and does not wait.
  virtual void Execute();

  // Replaces file and parameters from a Command value. A value that opens a
  // quote it never closes is shown to the user and leaves the command empty.
  void ParseCommand(const WCHAR* value, int valueLength);

  const WCHAR* File() const { return file.get(); }
  const WCHAR* Parameters() const { return parameters.get(); }

 protected:
  OwnedText file;
  // None when the value had no leading quote; empty when nothing followed it.
  OwnedText parameters;
};
