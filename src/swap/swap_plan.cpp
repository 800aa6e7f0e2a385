#include "swap/swap_plan.h"

#include "calendar/today_lookup.h"
#include "core/errors.h"
#include "core/text_case.h"
#include "swap/random_pick.h"

namespace talact {
namespace {

// A day without a holiday that falls back to the default screens: its show, then a notice, a
// show and a write for the .BBS target and a warning, a show and a write for the .SCR one.
constexpr std::size_t kMostSteps = 7;

std::string Extension(std::string_view name) {
  return UpperCase(name.size() > 4 ? name.substr(name.size() - 4) : name);
}

class Planner {
 public:
  Planner(const Settings& settings, const ScreenProbe& probe) : settings_(settings), probe_(probe) {
    plan_.steps.reserve(kMostSteps);
  }

  SwapPlan Today(std::string_view code, std::span<const std::string> season,
                 const std::function<double()>& draw) {
    // The code is the base name of the screens as it stands, trailing blanks included.
    plan_.picked_name = std::string(code.substr(0, kNoHolidayCode.size()));
    plan_.picked_name.resize(kNoHolidayCode.size(), ' ');
    if (plan_.picked_name != kNoHolidayCode) {
      CopyPair();
    } else if (!season.empty()) {
      // The drawn code stands where a holiday's would, fallbacks and all.
      plan_.season_slot = PickSlot(draw(), static_cast<int>(season.size()));
      plan_.picked_name = season[static_cast<std::size_t>(plan_.season_slot - 1)];
      CopyPair();
    } else {
      Show("No holiday today...");
      PickScreen(draw);
    }
    return std::move(plan_);
  }

 private:
  void Show(std::string text) {
    SwapPlan::Step step;
    step.text = std::move(text);
    plan_.steps.push_back(std::move(step));
  }
  void Notice(int number, std::string path, std::string screen) {
    SwapPlan::Step step;
    step.kind = SwapPlan::Step::Kind::kNotice;
    step.text = std::move(screen);
    step.number = number;
    step.path = std::move(path);
    plan_.steps.push_back(std::move(step));
  }
  void Warn(std::string path, std::string text) {
    SwapPlan::Step step;
    step.kind = SwapPlan::Step::Kind::kWarn;
    step.text = std::move(text);
    step.path = std::move(path);
    plan_.steps.push_back(std::move(step));
  }
  void Write(Target target, std::string path, bool with_credit = true) {
    SwapPlan::Step step;
    step.kind = SwapPlan::Step::Kind::kWrite;
    step.path = std::move(path);
    step.target = target;
    plan_.steps.push_back(std::move(step));
    plan_.credited[target] = with_credit;
  }

  // The pair of screens that `picked_name` names.
  void CopyPair() {
    for (const Target target : kTargets) {
      plan_.sources[target] = plan_.picked_name + std::string(Traits(target).extension);
    }
    CopyTodayScreens();
  }

  void UseDefaultScreens() {
    for (const Target target : kTargets) {
      plan_.sources[target] = std::string(Traits(target).default_screen);
    }
  }

  // With no swap screens listed, the default screens are today's. Otherwise one of them is
  // picked and copied over the target of its extension; any other extension leaves the defaults.
  void PickScreen(const std::function<double()>& draw) {
    const int count = settings_.StoredSwapCount();
    if (count == 0) {
      UseDefaultScreens();
      CopyTodayScreens();
      return;
    }
    plan_.picked_slot = PickSlot(draw(), count);
    const std::string& picked = settings_.SwapFile(plan_.picked_slot);
    plan_.picked_name = picked;
    Show(picked);
    plan_.picked_screen = probe_(picked);
    const ProbedFile& screen = plan_.picked_screen;
    if (!screen.present) {
      // The default screen stands in for the pick, and is copied without a look first.
      Notice(kNoPickedScreen, screen.path, picked);
      plan_.missing[Target::kBbs] = screen.path;
      plan_.picked_name = Traits(Target::kBbs).default_screen;
      Write(Target::kBbs, probe_(plan_.picked_name).path);
      plan_.removed[Target::kScr] = true;
      return;
    }
    const std::string extension = Extension(picked);
    if (extension == Traits(Target::kBbs).extension) {
      Write(Target::kBbs, screen.path);
      plan_.removed[Target::kScr] = true;
    } else if (extension == Traits(Target::kScr).extension) {
      // An empty .BBS target beside it, so the board finds both of its files.
      Write(Target::kBbs, "", /*with_credit=*/false);
      Write(Target::kScr, screen.path);
    } else {
      UseDefaultScreens();
      CopyTodayScreens();
    }
  }

  // `sources` over the targets: the .SCR one only with the ANSI switch on, a missing .BBS screen
  // replaced by the default (252), a missing .SCR screen by its default or by none.
  void CopyTodayScreens() {
    const ProbedFile fallback = probe_(Traits(Target::kBbs).default_screen);
    if (!fallback.present) {
      Notice(kNoDefaultScreen, fallback.path, {});
      return;
    }
    std::string shown = plan_.sources[Target::kBbs];
    ProbedFile bbs = probe_(shown);
    if (!bbs.present) {
      Notice(kNoHolidayScreen, bbs.path, shown);
      plan_.missing[Target::kBbs] = bbs.path;
      shown = Traits(Target::kBbs).default_screen;
      plan_.sources[Target::kBbs] = shown;
      bbs = fallback;
    }
    Show(UpperCase(shown));
    Write(Target::kBbs, std::move(bbs.path));

    if (!settings_.AnsiOn()) {
      plan_.removed[Target::kScr] = true;
      return;
    }
    ProbedFile scr = probe_(plan_.sources[Target::kScr]);
    if (scr.present) {
      Show(UpperCase(plan_.sources[Target::kScr]));
      Write(Target::kScr, std::move(scr.path));
      return;
    }
    const std::string_view default_scr = Traits(Target::kScr).default_screen;
    // The default .SCR screen is no screen of the day's own: without it, nothing is missed.
    if (plan_.sources[Target::kScr] != default_scr) plan_.missing[Target::kScr] = scr.path;
    if (const ProbedFile fallback_scr = probe_(default_scr); fallback_scr.present) {
      Warn(scr.path, "the holiday screen is missing or empty; writing TALACT.SCR instead");
      Show(std::string(default_scr));
      Write(Target::kScr, fallback_scr.path);
      return;
    }
    plan_.removed[Target::kScr] = true;
  }

  const Settings& settings_;
  const ScreenProbe& probe_;
  SwapPlan plan_;
};

}  // namespace

SwapPlan PlanSwap(std::string_view code, const Settings& settings, const ScreenProbe& probe,
                  const std::function<double()>& draw, std::span<const std::string> season) {
  return Planner(settings, probe).Today(code, season, draw);
}

std::vector<SwapPlan> PlanEachPick(std::string_view code, const Settings& settings,
                                   const ScreenProbe& probe, std::span<const std::string> season) {
  // The first plan draws 0, the first slot's whatever the count; it tells what chance chooses
  // from today.
  SwapPlan first = PlanSwap(
      code, settings, probe, [] { return 0.0; }, season);
  const int count = first.picked_slot != 0   ? settings.StoredSwapCount()
                    : first.season_slot != 0 ? static_cast<int>(season.size())
                                             : 1;
  std::vector<SwapPlan> plans;
  plans.reserve(static_cast<std::size_t>(count));
  plans.push_back(std::move(first));
  for (int picked = 2; picked <= count; ++picked) {
    // The middle of each slot's share of [0, 1), clear of any rounding at its edges.
    const auto middle = [count, picked] { return (picked - 0.5) / count; };
    plans.push_back(PlanSwap(code, settings, probe, middle, season));
  }
  return plans;
}

}  // namespace talact
