#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/base/text.h"
#include "platform/input/soils/stratum_prop.h"

/// The library of unsaturated characteristics: one ".usp" text file for each, in the folder "UspData" under the
/// application folder, listed by kind (0: ψ-θ and ψ-Kr; 1: θ-Kr and θ-ψ). Same index, same file.
struct CUspLibrary {
    static constexpr int kKinds = 2;

    int kind = 0;  ///< The kind of characteristic of the whole seepage model.
    std::array<CStringArray, kKinds> names;
    std::array<CStringArray, kKinds> files;

    /// Lists the folder for both kinds, as the seepage dialog does when it opens.
    void ListAll();
    /// The file of the entry at `index` of a kind; empty outside the list.
    CString FileAt(int listKind, int index) const;
    /// The index of the first entry of that name; -1 when there is none.
    int IndexOfName(int listKind, const CString& name) const;

    enum class Choice { Taken, NotListed, Unreadable };
    /// Gives a soil or a layer the entry of that name of a kind: the name, the file, the kind and the two curves read
    /// from the file. Anything but Taken leaves `prop` as it was, so that its name never stands beside other curves.
    Choice Give(CSeepageProp& prop, int listKind, const CString& name) const;
};

/// The folder of the library.
CString UspFolder();
CString UspPath(const CString& fileName);

/// The text of a ".usp" file of the characteristic: its name, the kind, and the two curves of the kind, each a count
/// ("%5d") and a line of two fields of 15 characters ("%15e%15e") for every point.
CString FormatUsp(const CSeepageProp& prop, int kind);
/// Reads the name and the two curves of the file's kind into `prop`, replacing just those two curves. False, with
/// `prop` unchanged, when the text is not a whole ".usp": a kind other than 0 or 1, a count that is negative or not a
/// number, fewer lines than the counts say, or a value that is not a finite number. CR before a line end is dropped.
bool ParseUsp(std::string_view text, CSeepageProp& prop);
/// ParseUsp, giving the file's kind.
std::optional<int> ParseUspOfKind(std::string_view text, CSeepageProp& prop);

/// Writes the characteristic to its file in the library, as the given kind (which `prop` takes). Throws a FileError
/// that says why when the file cannot be written; the old file is then whole.
void WriteUspFile(int kind, CSeepageProp& prop, const CString& fileName);
/// Reads a library file into `prop` and sets its file name; false, with `prop` unchanged, when the file cannot be
/// opened or read.
bool ReadUspFile(CSeepageProp& prop, const CString& fileName);

/// The names of the ".usp" files of a folder; mode 0 every entry, 1 files only, 2 folders only.
int ListFolderEntries(const CString& folder, int mode, CStringArray* entries);
/// Fills both lists with the characteristics of that kind in the library, in the order of their file names. A file
/// that cannot be read whole is listed for no kind. Returns the number of readable files of every kind.
int ListUspFilesOfKind(int kind, CStringArray& names, CStringArray& files);
