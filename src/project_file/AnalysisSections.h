#pragma once
// The project file's sections of the analysis windows: rating curve inputs,
// stage table, floodway, backwater without and with overtopping, and both scour
// windows. Results travel as the text their grids show and come back into the
// same grids, so an opened project shows its last computation without
// computing again.
//
// The grids are written in six record forms, each written once here and used
// by every section of its form: the cells of a grid's non-fixed part; the same
// on a captioned results grid (its columns auto-sized after reading); every
// cell with its captions (scour details and summary grids, which grow to the
// pier rows); the general-information row; the stage table's data rows; and
// single records of boxes, labels and options.
#include <vector>

#include "project_file/ProjectSection.h"

namespace AnalysisSections {

// Each group in the order of writing; FileHandling places them among the others.
std::vector<ProjectSection::Section> Floodway();          // design Qs, options, options used, results
std::vector<ProjectSection::Section> RatingAndBackwater();  // rating inputs, backwater design Qs and results
std::vector<ProjectSection::Section> Stage();             // the stage table
std::vector<ProjectSection::Section> Overtopping();       // design Qs and results with overtopping
std::vector<ProjectSection::Section> ScourInputs();       // both scour windows' design Qs and methods
std::vector<ProjectSection::Section> ScourResults();      // both scour windows' result grids

// Before applying a file's records: forget grids marked by earlier reads.
void BeginApplying();
// After the records: auto-size the columns of the captioned results grids that
// records reached, once per grid (the same end state as after every record).
void FinishApplying();

}  // namespace AnalysisSections
