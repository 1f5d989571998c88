#include "ClassLibApi.h"
