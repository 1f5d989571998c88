#pragma once
// A memory DC drawing into a 32-bit picture of its own, for reading back what a painter drew.
#include "ClassLib.h"

class CPictureDC : public CDC
{
public:
    CPictureDC(int cx, int cy);
    ~CPictureDC() override;
    CPictureDC(const CPictureDC&) = delete;
    CPictureDC& operator=(const CPictureDC&) = delete;

private:
    CBitmap m_picture;
    HGDIOBJ m_hOld;
};
