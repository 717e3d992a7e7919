#include "InningsFixture.h"
