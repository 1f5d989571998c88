#pragma once
// Runs the body of an exported call; an exception (a broken file operation, no memory) becomes the call's
// failure result instead of crossing into the program.
#include "ClassLibCore.h"

#include <exception>

template <class Result, class Body>
Result StoreCall(Result failure, const Body& body)
{
    try
    {
        return body();
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (const std::exception&)
    {
    }
    return failure;
}
