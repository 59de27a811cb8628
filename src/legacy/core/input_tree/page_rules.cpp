/*
 * Maps head conditions and loading types to radio-button positions on the input pages and back.
 * Over positions 1 to 3, TopConnectionPosition and TopConnectionOfPosition undo each other.
 */
#include "legacy/core/input_tree/page_rules.h"

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

int TopConnectionPosition(int headCondition) {
  switch (headCondition) {
    case kFreeHead:
      return 1;
    case kRigidHead:
      return 2;
    case kPartiallyRestrainedHead:
      return 3;
    default:
      return 0;
  }
}

bool TopConnectionOfPosition(int position, double typedSpring, int& headCondition,
                             double& rotationalSpring) {
  switch (position) {
    case 1:
      headCondition = kFreeHead;
      rotationalSpring = 0.0;
      return true;
    case 2:
      headCondition = kRigidHead;
      rotationalSpring = 0.0;
      return true;
    case 3:
      headCondition = kPartiallyRestrainedHead;
      // Only a partially restrained head keeps the typed spring. Free and rigid heads store zero,
      // replacing any earlier spring.
      rotationalSpring = typedSpring;
      return true;
    // Any other position, including 0 when no button is checked, leaves both outputs as they were.
    default:
      return false;
  }
}

// Every type other than compression, not only tension, maps to position 2.
int LoadingRadioPosition(int loadingType) { return loadingType == kCompression ? 1 : 2; }
