#pragma once
#include "pelmora_win32.h"
