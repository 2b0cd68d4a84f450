/*
 * Matches one key against a fixed list of names and stores its parsed value in the icon size or in
 * a field of the record. Keys act in the order they are read, so a ScaleRed after Scale changes
 * red alone, while a Scale after ScaleRed overwrites it.
 */
#include "model/icon_attributes_reader.h"

#include "model/values.h"

bool ReadIconAttributes(IconAttributes& a, std::int32_t& size, const WCHAR* key, int keyLength,
                        const WCHAR* value) {
  // Comparison order matters: the prefix rule gives a short key to the
  // first name it starts, so "Scale" is tried before "ScaleRed".
  if (NameEquals(TEXT("Size"), key, keyLength)) {
    // Size comes first, so the key S means Size; Sc already means Scale, and ScaleB reaches
    // ScaleBlue.
    size = ParseInt(value);
  } else if (NameEquals(TEXT("Scale"), key, keyLength)) {
    a.ScaleRed = a.ScaleGreen = a.ScaleBlue = ParseInt(value);
  } else if (NameEquals(TEXT("ScaleRed"), key, keyLength)) {
    a.ScaleRed = ParseInt(value);
  } else if (NameEquals(TEXT("ScaleGreen"), key, keyLength)) {
    a.ScaleGreen = ParseInt(value);
  } else if (NameEquals(TEXT("ScaleBlue"), key, keyLength)) {
    a.ScaleBlue = ParseInt(value);
  } else if (NameEquals(TEXT("ScaleAlpha"), key, keyLength)) {
    a.ScaleAlpha = ParseInt(value);
  } else if (NameEquals(TEXT("Add"), key, keyLength)) {
    a.AddRed = a.AddGreen = a.AddBlue = ParseInt(value);
  } else if (NameEquals(TEXT("AddRed"), key, keyLength)) {
    a.AddRed = ParseInt(value);
  } else if (NameEquals(TEXT("AddGreen"), key, keyLength)) {
    a.AddGreen = ParseInt(value);
  } else if (NameEquals(TEXT("AddBlue"), key, keyLength)) {
    a.AddBlue = ParseInt(value);
  } else if (NameEquals(TEXT("AddAlpha"), key, keyLength)) {
    a.AddAlpha = ParseInt(value);
  } else if (NameEquals(TEXT("Gray"), key, keyLength)) {
    a.Gray = ParseBool(value);
  } else {
    // Neither the record nor the size has been changed.
    return false;
  }
  return true;
}
