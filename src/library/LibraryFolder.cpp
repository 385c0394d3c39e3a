// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFolder.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/ApplicationException.h"
#include "library/SystemFiles.h"

namespace LibraryFolder {

namespace {
// Folds only 'A' to 'Z'; every other byte, including bytes of non-ASCII names, passes unchanged,
// so the comparisons do not depend on the locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares the last ending.size() bytes of the name with the ending, case folded: "3.CTG" against
// ".ctg" compares ".CTG" with ".ctg" and matches; an empty ending matches every name.
bool EndsWithIgnoringCase(const std::string& name, const std::string& ending) {
    // Without this guard the start iterator would fall before name.begin().
    if (name.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// A strict weak order for std::sort: folded bytes compared as unsigned, so bytes above 0x7F sort
// after ASCII letters; names that differ only in case fall back to the plain byte order, so
// "A.ctg" comes before "a.ctg".
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) {
        return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
        return true;
    // Reaching the second test false means the two are equal once folded.
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
        return false;
    return a < b;
}
}   // namespace

std::vector<std::string> EntriesWithExtension(const std::string& folder, const std::string& extension, bool* listed) {
    std::vector<std::string> names;
    // Folders and other entries are kept: their reading is refused, and the refusal reported.
    const bool whole = SystemFiles::ForEachEntry(folder, [&](const std::string& name, SystemFiles::EntryKind) {
        if (EndsWithIgnoringCase(name, extension))
            names.push_back(name);
    });
    if (listed)
        *listed = whole;
    // Sorted after the whole listing, so the system's listing order never reaches the caller.
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

bool ReadEachFile(const std::string& folder, const std::string& extension,
                  const std::function<void(const std::string& title, const std::string& path)>& read,
                  const SkipObserver& onSkip) {
    bool listed = false;
    // listed is set by EntriesWithExtension before the first read runs, and holds its result even
    // when every read fails.
    for (const std::string& fileName : EntriesWithExtension(folder, extension, &listed)) {
        try {
            // folder is joined directly to the name, so it must already end in a separator.
            read(TitleOf(fileName), folder + fileName);
        } catch (...) {   // containment point: library reading per file
            // Both calls rethrow the exception being handled, which is allowed only here inside
            // the catch block; an empty onSkip drops the report but the scan still continues.
            if (onSkip)
                onSkip({SkippedItem::Kind::File, fileName, 0, CurrentFailureCause(), CurrentFailureReason()});
        }
    }
    return listed;
}

// "a.b.ctg" gives "a.b"; a name without a dot is returned whole; ".ctg" gives an empty title.
std::string TitleOf(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool FileExists(const std::string& path) { return SystemFiles::IsPlainFile(path); }

std::string FileNameIn(const std::string& folder, const std::string& name) {
    return SystemFiles::PlainFileName(folder, name);
}

bool ForEachFileIn(const std::string& folder, const std::function<void(const std::string& name)>& onFile) {
    return SystemFiles::ForEachEntry(folder, [&](const std::string& name, SystemFiles::EntryKind kind) {
        // Plain files cost no system call; only an entry whose type the listing did not give, such
        // as a link, is checked with one stat; folders and Other entries are dropped.
        if (kind == SystemFiles::EntryKind::PlainFile ||
            (kind == SystemFiles::EntryKind::Unknown && FileExists(folder + name)))
            onFile(name);
    });
}

std::string CurrentFailureReason() {
    try {
        // A bare throw rethrows the exception in flight; with none in flight it calls
        // std::terminate.
        throw;
    } catch (const ApplicationException& e) {
        return e.LocationText();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {   // containment point: library reading per file and per puzzle
        return "unknown failure";
    }
}

FailureCause CurrentFailureCause() {
    try {
        throw;
    } catch (const ApplicationException& e) {
        // The first matching handler wins, so an ApplicationException is classified here before
        // any broader handler is tried.
        return e.Cause == FailureCause::Unspecified ? FailureCause::ContentUnusable : e.Cause;
    } catch (...) {   // containment point: library reading per file and per puzzle
        return FailureCause::Unspecified;
    }
}

}   // namespace LibraryFolder
