#include "plugins/korvath/entry/plugin_classes.h"

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/entry/basics_project_setting_form.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/zrd_cover.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/roof/zrd_roof_plate.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "plugins/korvath/entry/beam_project_setting_form.h"
#include "plugins/korvath/entry/roo_ban_project_setting_form.h"
#include "tolvek/sys/app/application.h"

namespace korvath {

namespace {

// Parents: ZrRebarOwner for members, ZrRebar for bars, Entity for ZrdRoof. The entity classes
// are owned by the beam, footing, pile-cap, roof and raft code.
constexpr PluginClass kClasses[] = {
    {"ZrdAlone", &ZrdAlone::ClassDesc},
    {"ZrdFoucs", &ZrdFoucs::ClassDesc},
    {"ZrdBasicModelClass", &ZrdBasicModelClass::ClassDesc},
    {"ZrdFoot", &ZrdFoot::ClassDesc},
    {"ZrdRebarFoot", &ZrdRebarFoot::ClassDesc},
    {"ZrdPile", &ZrdPile::ClassDesc},
    {"ZrdPileCage", &ZrdPileCage::ClassDesc},
    {"ZrdPileBeam", &ZrdPileBeam::ClassDesc},
    {"ZrdShapeBasic", &ZrdShapeBasic::ClassDesc},
    {"ZrdRoof", &ZrdRoof::ClassDesc},
    {"ZrdRoofDiJin", &ZrdRoofDiJin::ClassDesc},
    {"ZrdCover", &ZrdCover::ClassDesc},
    {"ZrdCoverRebar", &ZrdCoverRebar::ClassDesc},
    {"ZrdCoverRebarNew", &ZrdCoverRebarNew::ClassDesc},
    // The settings pages are added here.
    {"ZrdGroupRing", &ZrdGroupRing::ClassDesc},
    {"ZrdGroupRebar", &ZrdGroupRebar::ClassDesc},
    {"ZrdRebarAlone", &ZrdRebarAlone::ClassDesc},
    {"ZrdDiaoJin", &ZrdDiaoJin::ClassDesc},
    {"ZrdPileRectRebar", &ZrdPileRectRebar::ClassDesc},
    {"ZrdPileRebar", &ZrdPileRebar::ClassDesc},
    {"ZrdShapeBasicRebar", &ZrdShapeBasicRebar::ClassDesc},
    {"ZrdRoofBan", &ZrdRoofBan::ClassDesc},
    {"ZrdRoofRebar", &ZrdRoofRebar::ClassDesc},
    {"ZrdRoofPlate", &ZrdRoofPlate::ClassDesc},
    {"ZrdSPJY", &ZrdSPJY::ClassDesc},
    // The raft's bars are stored in the model like every other class here, so the class
    // is registered with them; without it a saved model could not be read back.
    {"ZrdRaftRebar", &ZrdRaftRebar::ClassDesc},
};

constexpr std::size_t kClassCount = sizeof kClasses / sizeof kClasses[0];
constexpr std::size_t kPagesAfter = 14;

static_assert(kClassCount == 26);

void RegisterClasses(sys::Application& app, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i) {
        if (kClasses[i].descriptor != nullptr) app.RegisterEntityClass(kClasses[i].descriptor);
    }
}

} // namespace

const PluginClass* PluginClasses(std::size_t* count)
{
    *count = kClassCount;
    return kClasses;
}

Beam_Project_Setting_Form& BeamSettingsPage()
{
    static Beam_Project_Setting_Form page;
    return page;
}

Basics_Project_Setting_Form& FoundationSettingsPage()
{
    static Basics_Project_Setting_Form page;
    return page;
}

RooBanProjectSetting_Form& RoofSlabSettingsPage()
{
    static RooBanProjectSetting_Form page;
    return page;
}

void RegisterPluginClasses(sys::Application& app)
{
    RegisterClasses(app, 0, kPagesAfter);
    app.AddSettingsPage(&BeamSettingsPage());
    app.AddSettingsPage(&FoundationSettingsPage());
    app.AddSettingsPage(&RoofSlabSettingsPage());
    RegisterClasses(app, kPagesAfter, kClassCount);
    // The plans of a floor of beams or haunches wait on what the members point at: named to
    // the floor loops ahead.
    app.RegisterDrawPrefetch(&ZrdFoucs::ClassDesc, &ZrdFoucs::PrefetchDrawing);
    app.RegisterDrawPrefetch(&ZrdSPJY::ClassDesc, &ZrdSPJY::PrefetchDrawing);
}

} // namespace korvath
