#pragma once
// Resources of the frame tests' small MDI program.
#define IDR_MAINFRAME 127
#define IDR_DESIGNTYPE 128
#define ID_SAMPLE_COMMAND 32800
#define ID_SAMPLE_NO_HANDLER 32801
