// Teaches a settings model the page kinds this folder builds, so that an
// [IconField] section creates a command field.
#pragma once

#include "model/karvel_data.h"

void RegisterPageMakers(KarvelData& model);
