/*
 * Ties the names of the foundation options to fields of FoundationOptions, so that the application
 * can reach them by key. One constant table drives both the lookup and the registration, and an
 * entry added there reaches both.
 */
#include "plugins/korvath/settings/foundation_option_variables.h"

#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/app/application.h"

namespace korvath {

namespace {

using F = FoundationOptions;

// Each entry pairs a key with a pointer to a member, not to an object, so the table serves any
// FoundationOptions instance. All fields named here must have the same type, as member pointers do
// not convert between field types.
constexpr FoundationOptionVariable kVariables[] = {
    {"pilecolor", &F::pileCapColor},
    {"pilefilltype", &F::pileCapFillType},
    {"piletran", &F::pileCapTransparency},
    {"xzdcolor", &F::pierColor},
    {"xzdfilltype", &F::pierFillType},
    {"xzdtran", &F::pierTransparency},
    {"xzdmodel", &F::pierBarMode},
    {"rebarsnofontsize", &F::fontSizeNumber},
    {"rebarjointfontsize", &F::fontSizeJoint},
    {"rebarlenfontsize", &F::fontSizeLength},
    {"rebarhookfontsize", &F::fontSizeEnd},
    {"rebarjtdjlen", &F::lapLength},
    {"rafttopcolorx", &F::meshColorTopX},
    {"rafttopcolory", &F::meshColorTopY},
    {"raftbtmcolorx", &F::meshColorBottomX},
    {"raftbtmcolory", &F::meshColorBottomY},
    {"raftmidcolorx", &F::meshColorMiddleX},
    {"raftmidcolory", &F::meshColorMiddleY},
    {"rafttopjcolor", &F::meshColorTopExtra},
    {"raftbtmjcolor", &F::meshColorBottomExtra},
    {"catchcolor", &F::pitBarColor},
    {"zdcolor", &F::pierBarColor},
    {"raftcolor", &F::modelColor},
    {"raftfilltype", &F::modelFillType},
    {"rafttran", &F::modelTransparency},
    {"qbjping", &F::startDistanceFlat},
    {"qbjslopes", &F::startDistanceSlope},
    {"qbjslopee", &F::startDistanceSlopeEnd},
    {"qbjvers", &F::startDistanceVertical},
    {"qbjvere", &F::startDistanceVerticalEnd},
    {"baseshuai1", &F::protrudeLength1},
    {"baseshuai2", &F::protrudeLength2},
    {"basejointfs", &F::endJointThread},
    {"basepingwg", &F::anchorHookLength},
    {"basecfacewg", &F::verticalFaceHookLength},
};

// Stops the build when an entry is added or lost without this count being changed too.
static_assert(sizeof kVariables / sizeof kVariables[0] == 35);

} // namespace

// Built on the first call and the same object on every later one, so changes made through the
// reference are seen by all callers.
FoundationOptions& FoundationOptionsOfModule()
{
    static FoundationOptions options;
    return options;
}

const FoundationOptionVariable* FoundationOptionVariables(std::size_t* count)
{
    *count = sizeof kVariables / sizeof kVariables[0];
    // The table is static: the pointer stays valid and the caller must not free it. count is
    // written without a test and must not be null.
    return kVariables;
}

int RegisterFoundationOptionVariables(sys::Application& app, FoundationOptions& options)
{
    int registered = 0;
    for (const FoundationOptionVariable& v : kVariables) {
        // The application receives the address of the field inside the passed options, not a copy
        // of its value. A refused key is not counted and does not stop the rest, so a result under
        // 35 means that some were refused.
        if (app.RegisterModuleData(v.key, &(options.*v.field))) ++registered;
    }
    return registered;
}

} // namespace korvath
