#pragma once

// The link rules live in the core so that the application's own calls can use them too.
#include "engine/core/url.h"
