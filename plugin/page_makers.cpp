/*
 * A plain forward: the caller's model goes straight to RegisterPageMakers.
 */
#include "plugin/page_makers.h"

#include "model/karvel_data.h"
#include "pages/page_makers.h"

void InstallPageMakers(KarvelData& model) { RegisterPageMakers(model); }
