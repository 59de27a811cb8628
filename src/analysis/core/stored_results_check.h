#pragma once
// Whether results belong to an input: one rule for the results in memory
// and for those a file stores. Results belong to the input they were
// computed for, exactly, and to no other: an input however near has
// results of its own (2500.001 kN settles 3.906830 mm where 2500 kN
// settles 3.906828 mm), so no tolerance on the input can tell.
//
// Where the program saw the results made it knows that input and holds it
// bit for bit (InputImage): a run made them for it, a unit switch
// converted them together with it, or an opening found them to be what a
// run of it gives. Where it did not (a file just read), a run of the input
// tells: the input is computed as Run Analysis does (ComputeRunResults)
// and its results are compared with the stored ones.
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// How far a stored value may lie from the run's, as a share of the largest
// magnitude the run gives its quantity (the capacity profile, the load
// distribution, ... each as a whole). The only tolerance of the rule, and
// not one on the input: it takes the last digits a unit switch leaves. The
// file stores every result as the double the run left, so the results of
// the file's own run come back bit for bit; but a project switched and
// saved holds its input and its results each converted by factors, and a
// run of the converted input meets the converted results only to their
// last digits. The switch does not change what they are the results of.
inline constexpr double kStoredResultsRounding = 1e-9;

// Empty when `results` belong to `input`, otherwise why they do not.
// `computedFor` is the image (InputImage) of the input they were computed
// for where the program knows it, and they belong exactly when `input`
// has that image; `results` are then not looked at. Null where it is not
// known: a run of `input` tells, as StoredResultsMismatch says.
std::string ResultsMismatch(const ProjectDataSet& input, ResultDataSet& results,
                            const std::string* computedFor);

// Whether the results a file stores belong to the input it holds (that
// input unknown to be theirs): empty when `stored` holds the results a run
// of `project` gives, within the rounding above; the settlement nodes a
// file does not store (beyond its number of increments) are then filled
// from that run, so that nothing shown is left from another project.
// Otherwise the note that says why they are left out: the analysis refuses
// the input (with its reason and where to mend it), the run completes no
// valid results, or a quantity of it differs (named). Neither `project`
// nor the other stored values change.
std::string StoredResultsMismatch(const ProjectDataSet& project, ResultDataSet& stored);
