#pragma once

/** Why a file from outside the program was not read. The readers that give one return no
    records for the file, as if it held none; the caller may turn the reason into a message. */
enum class XmlRefusal
{
    none,

    /** There is no file at the path, or a folder. */
    missing,

    /** The system did not give the file's bytes. */
    unreadable,

    /** Larger than any real file of its kind. */
    tooLarge,

    /** No bytes at all, as a file caught the moment it is rewritten. */
    empty,

    /** Neither UTF-8 nor UTF-16 with a byte order mark: binary data or another encoding, or
        characters written in more bytes than they need, which the framework reads otherwise. */
    notText,

    /** More elements or attributes than any real file of its kind holds. */
    tooManyElements,

    /** A processing instruction after the start of the document element, which no real file
        has and on which the framework's parser can hang. */
    processingInstruction,

    /** It ends before its elements do, as a file caught while it is being written. */
    cutOff,

    /** Not well-formed XML, no element at all, or XML the framework's parser would read in
        ways of its own: malformed references, names with characters it does not take into a
        name, a document type with declarations inside. */
    notWellFormed,

    /** Elements nested deeper than any real file's. */
    tooDeep
};
