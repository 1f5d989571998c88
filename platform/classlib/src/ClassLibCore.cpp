#include "ClassLibCore.h"
