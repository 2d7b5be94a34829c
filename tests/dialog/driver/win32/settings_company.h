#pragma once
// The settings of a run of the behaviour tests: under a company of the run's own in the user's
// registry, emptied for each test and deleted at the end, so that a user's own settings and
// other runs are never touched.

namespace test_support {

// Names the run's company for the settings store.
void UseCompanyOfThisRun();
// Deletes every setting of the run.
void EmptySettings();

}  // namespace test_support
