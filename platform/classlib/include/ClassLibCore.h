#pragma once
// Window-less core of the class-library layer.
#include "ClassLibApi.h"
