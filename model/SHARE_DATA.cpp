#include "SHARE_DATA.h"

SHARE_DATA* InitShareData(SHARE_DATA* pData)
{
    *pData = SHARE_DATA();
    return pData;
}
