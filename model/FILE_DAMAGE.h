#pragma once
// Where a design file is damaged, or why a machine file cannot be opened, as the engine's reader found it: the part,
// and for objects and pictures which one (counted from 1). The document names it in the message that refuses the file.
struct FILE_DAMAGE
{
    enum Part
    {
        NONE = 0,
        HEADER,              // the header and its picture
        VERSION,             // an objects section of a version this program does not know
        OBJECT_TYPE,         // an object of no known kind
        OBJECT_RECORDS,      // an object's records, flags or codes
        OBJECT_COORDINATES,  // an object's points or stitches not finite or beyond 10 m
        OBJECT_LETTERS,      // a text object's letters
        OBJECT_CUT,          // the file ends inside an object
        ARRANGEMENT,         // combinations and groups that cannot be
        PICTURE,             // a backdrop picture
        START_END,           // the design's start and end points
        MACHINE,             // the sequin and rhinestone devices and schemes
        END,                 // the end of the engine's part
        OPTIONS,             // the document's display options
        THREADS,             // the document's thread colours
        STITCH_EXTENT,       // a machine file's stitches, too far apart for the design area
        TAPE_SHORT,          // a machine file shorter than its header
        TAPE_NO_END          // a machine file without its end record
    };

    int nPart = NONE;
    int nIndex = 0;
};
