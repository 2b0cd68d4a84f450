// Which page class the plug-in builds for each page section.
#pragma once

class KarvelData;

void InstallPageMakers(KarvelData& model);
