/*
 * Frees the two parameter records the object owns; its lists clean up themselves.
 */
#include "EDD_STRUCT.h"

EDD_STRUCT::~EDD_STRUCT()
{
    delete pStitchEffect;
    delete pStitchFill;
}
