/*
 * Reads every load page in one pass. The head loads go into the project and onto node 1 of freshly
 * zeroed load vectors. The cyclic, distributed and group choices are stored through the input-page
 * rules, but only for pages that were read. With manual distributed loads, each node that a row
 * names then adds its shear and moment once, at that node's two vector slots.
 */
#include "lateral/core/pages/load_pages.h"

#include <cmath>

namespace {

// Keeps the stored value unless the field held a finite number, so an empty field, NaN or an
// infinity changes nothing.
void Take(const FieldNumber& v, double& stored) {
  if (v.has_value() && std::isfinite(*v)) stored = *v;
}

}  // namespace

void ReadLoadPages(const LoadPagesReading& pages, ProjectDataSet& project, LateralInput& lat) {
  // Zeroed first, so loads from an earlier reading never pile up in the vectors.
  lat.NodeLoadVector.fill(0);
  lat.NodeAxialForce.fill(0);

  PileHeadLoads& loads = project.Loads;
  Take(pages.axialLoad, loads.AxialLoad);
  Take(pages.shearForce, loads.ShearForce);
  Take(pages.headMoment, loads.HeadMoment);
  lat.NodeLoadVector[1] = loads.ShearForce;
  lat.NodeLoadVector[2] = loads.HeadMoment;
  lat.NodeAxialForce[1] = loads.AxialLoad;

  // A cyclic page that was not read keeps the stored load type and cycle count.
  if (pages.cyclicPosition) StoreCyclicChoice(*pages.cyclicPosition, pages.cycles, lat);

  const int nodes = LateralNodeCount(project.Options.NumIncrements);
  if (pages.distributedPosition) {
    lat.DistributedLoadOption = *pages.distributedPosition == 1 ? kOptionDefault : kOptionTable;
    if (lat.DistributedLoadOption == kOptionTable) {
      StoreDistributedLoadRows(pages.rows, nodes, false, lat);
    }
  }
  // Checked against the stored option, so manual loads kept from earlier readings still enter the
  // vector when the distributed page was not read.
  if (lat.DistributedLoadOption == kOptionTable) {
    const int rows = DistributedRowsInUse(lat, nodes);
    // Marks the nodes already added, so two rows naming one node add its slots only once.
    Arr1<bool, kMaxLateralNodes> added{};
    for (int i = 1; i <= rows; ++i) {
      const int k = lat.DistributedLoadNode[i];
      if (k < 1 || k > nodes || added[k]) continue;
      added[k] = true;
      // Node k's shear goes to slot 2k-1 and its moment to slot 2k. For example, node 3 fills
      // slots 5 and 6, while node 1 adds onto the head shear and moment already in slots 1 and 2.
      lat.NodeLoadVector[2 * k - 1] += lat.DistributedShear[k];
      lat.NodeLoadVector[2 * k] += lat.DistributedMoment[k];
    }
  }

  if (pages.groupPosition) {
    StoreGroupChoice(*pages.groupPosition, pages.multipliers, project.Soil, lat);
  }
}
