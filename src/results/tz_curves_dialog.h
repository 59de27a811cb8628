#pragma once
// Dialog 103: the nodes of the settlement analysis with a check box each,
// the t-z curves of the checked nodes as a plot (page 179) and as numbers
// (page 180). The checked nodes are the stored node selection.

// Keeps the stored node selection to nodes 1..nodeCount, ascending and
// each named once; node 1 alone when nothing is left.
void KeepTzSelectionWithin(int nodeCount);
