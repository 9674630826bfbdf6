#pragma once

class CArcCase;
class CArcSet;
class CCenterMesh;
class CDC;
class CRepMesh;
struct CRepMeshPoint;
class ViewInf;
struct CRepeateKey;

/// The frame of a mesh of centres, and its centres where they are at least 3 pixels apart.
void DrawCentreMesh(CDC& dc, const ViewInf& view, const CCenterMesh& mesh);
/// The frame of the centres of a search, each typical centre coloured from red at the least value to blue at 1.5 times
/// that, and the contour lines, as the drawing settings of the key say.
void DrawSearchMesh(CDC& dc, const ViewInf& view, const CRepMesh& mesh, const CRepeateKey& key);
/// The frame of the mesh of centres of a set, dashed while it is being picked.
void DrawArcSet(CDC& dc, const ViewInf& view, const CArcSet& set);
/// A circle of a search with its radii and its Fs, as the selected one is drawn; `mesh` keeps its label off the
/// centres where there is one.
void DrawSelectedCircle(CDC& dc, const ViewInf& view, const CRepMeshPoint& point, const CRepMesh* mesh);
/// The mesh of an arc case, and its selected circle with its radii and its Fs.
void DrawArcCase(CDC& dc, const ViewInf& view, const CArcCase& arcCase);
