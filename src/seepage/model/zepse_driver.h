#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/seepage/section_files.h"
#include "seepage/model/zepse_head_field.h"
#include "seepage/model/zepse_result.h"

class CArchive;
class CArcCase;
class CCase;
class CConditionList;
struct SearchControl;

/// The result of one output time (9.107): per node the total head, the pressure head and the flow, per element the
/// two components of Darcy's velocity.
struct CZepseRecord {
    double time = 0.0;
    std::vector<double> totalHead, pressureHead, nodeFlow;
    std::vector<double> velocityX, velocityY;
    void Serialize(CArchive& ar);
};

/// A requested output time (9.107); the flag is always 1.
struct CZepseOutputTime {
    double time = 0.0;
    int flag = 1;
    void Serialize(CArchive& ar);
};

/// A rainfall pair: the amount (mm per rainfall unit) that falls from the previous time to this one.
struct CZepseRain {
    double time = 0.0;
    double amount = 0.0;
    void Serialize(CArchive& ar);
};

/// A range of the ground where water does not seep in, or out (9.112).
struct CZepseRange {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    CString text;
    void Serialize(CArchive& ar);
};

/// A region with its own mesh size (9.111), in the column order of its sheet.
struct CZepseMeshRegion {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, size1 = 0.0, size2 = 0.0;
    void Serialize(CArchive& ar);
};

/// A drainage layer (9.110): a rectangle of the section, between two corners, whose soil replaces the strata's, with
/// its seepage constants and characteristic in `prop.seepage`. A layer that is not used is kept but not meshed.
struct CHaisuiLayer {
    CStratumProp prop;
    CDPoint corner1{kNotSet, kNotSet}, corner2{kNotSet, kNotSet};
    double thickness = kNotSet;  // m
    int use = 1;

    void Copy(const CHaisuiLayer& source) { *this = source; }
    void Serialize(CArchive& ar);
};

/// What the seepage pages set (9.105, 9.107, 9.111, 9.112); the defaults are the model's own.
struct CZepseSettings {
    enum class Mode { Steady = 1, Transient = 2 };

    Mode mode = Mode::Transient;
    int rainUnit = 2;  // 1 minute, 2 hour, 3 day
    CString waveName;
    std::vector<CZepseRain> rain;
    double tolerance = 0.001;  // m
    int maxIterations = 50;
    double suctionBound = -10.0;  // m
    int waterRule = 0;
    double saturatedDistance = 0.5;  // m
    double smallestStep = 0.01, largestStep = 1.0;
    std::vector<CZepseOutputTime> outputTimes;
    int meshType = 2;  // 1 triangles and quadrilaterals, 2 triangles
    std::vector<CZepseMeshRegion> meshRegions;
    std::vector<CDPoint> addedPoints;
    int faceMode = 0;
    int leftFixed = 0, rightFixed = 0;
    std::vector<CZepseRange> noInfiltration, noExudation;
    std::vector<CHaisuiLayer> drains;

    void Serialize(CArchive& ar);
};

/// A contour line of the seepage result: the segments of one level of the total or the pressure head, and its colour.
struct CZepseContour {
    double level = 0.0;        // m
    std::uint32_t colour = 0;  // 0x00BBGGRR
    std::vector<std::array<CDPoint, 2>> segments;
};

/// The seepage model of the countermeasure (9.102): the settings that the seepage pages edit, the outputs of the solver
/// run read back from its files, the log lines of each failure code of its programs, and the stability of every
/// output time, which goes through the core's one door for water.
class CZepseDriver {
public:
    using Mode = CZepseSettings::Mode;
    CZepseSettings set;

    // Outputs of the run.
    std::vector<CDPoint> meshNodes;
    std::vector<std::vector<int>> meshElements;  // nodes of each element; the material first
    std::vector<CZepseRecord> results;
    std::vector<std::vector<CDPoint>> waterLines;  // one per output time, at most 1000 points
    int currentResult = -1;

    /// The stability of each output time, by the index of `results`; empty before CalcFsRepeat.
    std::vector<std::optional<CZepseResultSuii>> stability;

    // What the result pages show.
    int displayMode = 0;  // 0 the normal condition, 1 the seismic
    int contourKind = 0;  // 0 total head, 1 pressure head
    /// The largest, middle and smallest colour of the total head, then those of the pressure head (0x00BBGGRR).
    std::array<std::uint32_t, 6> contourColours{0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF, 0x00FF00, 0xFF0000};
    /// The contour lines of the current result, made by CreateResultContour.
    std::vector<CZepseContour> contours;
    /// The node and the element that the FEM dialogs select; -1 none. Not stored.
    int selectedNode = -1, selectedElement = -1;

    bool IsTeijouKeisan() const { return set.mode == Mode::Steady; }
    /// Nonzero when the mesh type is known and no region or added point is partly set; a record of which nothing is
    /// set is a row left empty between filled ones, which meshing skips.
    int IsValidMeshSetting() const;
    /// Nonzero for a steady analysis, and for an unsteady one with at least one output time.
    int IsValidTimeSetting() const;
    /// Whether the water-level program runs after the solver: always, since every output time needs its water line.
    bool InitExeVornelWL() const { return true; }

    /// Keeps the settings before a run, and puts them back after it, so that the user's data end unchanged.
    void CopyDataModelForCalc();
    void BackOrgDataModel();

    /// Read the solver's files; false (0) when a file is missing, truncated or malformed, and nothing is kept then.
    bool Load_nelm(const CString& path);
    bool Load_nSFD(const CString& path);
    bool Load_nSFR(const CString& path);
    int Load_nwl(const CString& path);

    /// Append the log lines of a failure code of the programs (0 or less; docs/seepage-files.md).
    void GetDorvikError(int code, CStringArray& lines) const;
    void GetDorvikError2(int code, CStringArray& lines) const;
    void GetTalmunoError(int code, CStringArray& lines) const;
    void GetTalmunoError2(int code, CStringArray& lines) const;
    void GetPelskarError(int code, CStringArray& lines) const;

    /// Whether every stratum of the case's active topography, and every used drainage layer, has kx, ky, Ss, both
    /// curves of its characteristic and (a stratum) a mesh size, or (a layer) both corners; each that lacks one adds a
    /// log line naming it.
    bool CheckSoilData(const CConditionList& list, const CCase& analysisCase, CStringArray& log) const;
    /// Takes the case's section as the solver input: the active topography's strata with their soils and mesh sizes,
    /// the active water level turned left to right, and the settings. False with log lines, and no input kept, when
    /// the soils are incomplete or the case has no topography.
    bool SetVorneldata(const CConditionList& list, const CCase& analysisCase, CStringArray& log);
    /// Writes the input taken by SetVorneldata as a .zps file; false when there is none or it cannot be written.
    bool ConvertCaseToZps(const CString& path) const;
    const std::optional<seepage::Section>& GetSolverInput() const { return m_input; }

    /// The stability of every output time (9.102, 9.117): each result record's water line stands in for the case's
    /// water level, and its total heads set the pressure on the slip surface (docs/formulas.md, "Stability of an
    /// output time"). For a case with repeated arcs each time runs the search of `arcCase` under its key; otherwise the
    /// case's slip surface is calculated. The times run side by side on the cores of `control`, each search on the
    /// cores its share leaves; `control.progress` is called on the calling thread with the times done (the log is
    /// written on that thread too, so a progress call may read the lines written so far), and
    /// `control.stop` ends it. False with a log line, and no stability kept, when there are no records, a record has
    /// no water line, the case cannot be calculated at all, or a stop came.
    bool CalcFsRepeat(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase,
                      const SearchControl& control, CStringArray& log);
    /// The case as every output time calculates it (9.117), which the slice information of a time takes too: for
    /// repeated arcs with a key of their own the key's formula, conditions, Kh and planned Fs, and pore water on the
    /// slip surface whenever the case has no water level of its own.
    static CCase GetCalcCase(const CConditionList& list, const CCase& analysisCase, const CArcCase* arcCase);
    /// The total heads of an output time as the field of pore water that its stability took; none where the record
    /// does not fit the mesh. It borrows the model's mesh and record.
    std::optional<CZepseHeadField> GetHeadField(int index) const;
    /// The stability of an output time; null when it has none.
    CZepseResultSuii* GetResult(int index);
    const CZepseResultSuii* GetResult(int index) const;

    void ClearData_Haisui() { set.drains.clear(); }
    /// Drops the records, water lines, stability and contours; with `all` the mesh too.
    void ClearData_Result(bool all);
    bool IsResultExist() const { return !results.empty(); }
    /// The contour lines of the current result's total or pressure head (by `contourKind`): ten equal steps between
    /// its least and greatest value, coloured from the smallest colour through the middle one to the largest.
    void CreateResultContour();
    /// After a change of the key's filters: every time's list, extremes, Fs and accepted circle again.
    void RemakeNewestResult(const CArcCase& arcCase);
    /// After a change of the key's drawing settings: every time's typical circles and contours again.
    void RemakeContour(const CArcCase& arcCase);
    /// Selects circle `index` (-1 none) of the result mesh of every output time.
    void ResetSelectEnko(int index);

    void Copy(const CZepseDriver& source) { *this = source; }
    /// The whole model with its results; a document before the seepage study holds none, and loads the defaults.
    void Serialize(CArchive& ar);

private:
    std::optional<CZepseSettings> m_backup;
    std::optional<seepage::Section> m_input;
};
