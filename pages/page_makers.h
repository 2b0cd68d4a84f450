// Teaches a settings model the page kinds this folder builds: [IconField],
// [TodayPlugIn] and [MultiPage] sections then create their pages.
#pragma once

#include "model/karvel_data.h"

void RegisterPageMakers(KarvelData& model);
