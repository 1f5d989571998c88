/*
 * Wraps the work-sheet engine in the four print-job exports and ReadPrintData. Each one checks its
 * pointers, then runs its work inside Guarded, so a failure only cuts that step short and the job
 * carries on with whatever Print_Para already holds.
 */
#include "Pagora.h"
#include "CPrintInfo.h"
#include "CWorkSheetJob.h"
#include "CWorkSheetStats.h"

// The view catches nothing, so no exception may leave an export.
namespace
{
template <class Action>
void Guarded(Action action)
{
    try
    {
        action();
    }
    catch (CException* pError)
    {
        // MFC throws heap exceptions by pointer, and Delete frees them.
        pError->Delete();
    }
    catch (...)
    {
    }
}

// A damaged template ends the job: no page is left to print.
void EndJob(CPrintInfo* pInfo, Print_Para& para)
{
    // MyPrint reads a zero page count as the signal to draw nothing.
    para.m_nPages = 0;
    if (pInfo == nullptr)
        return;
    pInfo->SetMaxPage(0);
    pInfo->m_pPD->m_pd.nToPage = 0;
    pInfo->m_bContinuePrinting = FALSE;
}
}  // namespace

int MyPreparePrinting(CDC* pDC, CPrintInfo* pInfo, Print_Para* pPara)
{
    if (pPara == nullptr)
        return 1;
    Guarded([&]() {
        CWorkSheetStats::StatisticsPass(*pPara, pDC);
        // The page count comes from m_nCSum as the statistics pass left it, so the pass must run
        // first.
        pPara->m_nPages = CWorkSheetJob::PageCount(pPara->m_nCSum);
        if (pInfo != nullptr)
            pInfo->SetMaxPage(static_cast<UINT>(pPara->m_nPages));
    });
    // Returns 1 even when the pass failed or pPara is null.
    return 1;
}

void MyBeginPrinting(CDC* pDC, CPrintInfo* pInfo, Print_Para* pPara)
{
    if (pPara == nullptr || pDC == nullptr)
        return;
    Guarded([&]() {
        pPara->m_fScale = CWorkSheetJob::ScaleFor(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        if (!CWorkSheetJob::LoadTemplate(*pPara))
        {
            EndJob(pInfo, *pPara);
            // Leaves only the lambda, so FillKeys and BuildColorTable are skipped.
            return;
        }
        CWorkSheetJob::FillKeys(*pPara, pDC, CWorkSheetJob::Today());
        CWorkSheetJob::BuildColorTable(*pPara);
    });
}

void MyPrint(CDC* pDC, CPrintInfo*, Print_Para* pPara)
{
    if (pPara == nullptr || pDC == nullptr || pPara->m_nPages == 0)
        return;
    Guarded([&]() { CWorkSheetJob::PrintPage(*pPara, pDC); });
}

void MyEndPrinting(Print_Para* pPara)
{
    if (pPara == nullptr)
        return;
    Guarded([&]() { CWorkSheetJob::EndPrinting(*pPara); });
}

void ReadPrintData(Print_Para* pPara)
{
    if (pPara == nullptr)
        return;
    Guarded([&]() { CWorkSheetStats::ReadPrintData(*pPara); });
}
