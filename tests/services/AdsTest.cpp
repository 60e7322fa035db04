#include "support/ScriptedSdks.h"
