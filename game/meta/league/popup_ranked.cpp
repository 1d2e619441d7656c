/*
 * Fills the league's tab from the current RankedModel. The player's line is worked out once and
 * passed on, so that the fixed panel, the podium and the list agree. Show writes every kind of
 * line, whether of an opponent or the player, and the view tells it which widgets to use. Opening
 * the tab switches the ranked canvas on, and leaving it switches that off again.
 */
#include "game/meta/league/popup_ranked.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/widgets/countdown_label.h"

namespace hexpour {
namespace {

// Where a line of the table is shown. A step of the podium needs no text for its place.
struct LineView {
  Text* place;
  Image* avatar;
  Text *name, *cups;
};

// The avatars default to the game's own list, looked up anew at each call that leaves them out.
// IndexAvatar must lie within the list, as `at` throws otherwise.
void Show(const RankedData& line, const LineView& view,
          const std::vector<Sprite>& avatars = GameControl::Instance()->GetIconAvatars()) {
  if (view.place) view.place->SetText(fmt::format("#{}", line.STT));
  view.avatar->sprite = avatars.at(line.IndexAvatar);
  view.name->SetText(line.Name);
  view.cups->SetNumber(line.CountCup);
}

RankedData PlayersLine(const RankedModel& league) {
  const GameControl& game = *GameControl::Instance();
  const DataConfig& player = GameConfig::Data();
  // The player's avatar is stored by name, but a line needs an index, so the sprite is looked up
  // and its distance from the start taken: the third sprite gives 2.
  const auto avatar = std::ranges::find(game.sprAvatars, game.GetIconAvatarByName(player.Avatar));
  return {league.STT, player.Name, static_cast<int>(avatar - game.sprAvatars.begin()), league.CountCup};
}

}  // namespace

void TaskRanked::CallStart(const RankedData& data, const std::vector<Sprite>& sprIcon) {
  Show(data, {txtSTT, imgIcon, txtName, txtCup}, sprIcon);
}

// The label keeps the time left up to date by itself, so CallStart doesn't set it.
void Popup_Ranked::Awake() { CountdownLabel::AddTo(*txtTime, &GameControl::CountDownRank); }

void Popup_Ranked::CallStart() {
  DialogManager::Instance()->GetMenuItem().SetAsLastSibling();
  DialogManager::Instance()->SetCanvasRanked(true);

  const RankedModel& league = GameManager::Instance()->rankedModel;
  iconCup->sprite = sprCupBigs.at(static_cast<size_t>(league.CurrentRanked));
  // Has to follow the change of sprite, whose size it takes.
  iconCup->SetNativeSize();
  txtRanked->SetText(fmt::format("{} LEAGUE", NameOf(league.CurrentRanked)));

  const RankedData player = PlayersLine(league);
  Show(player, {txtUserSTT, imgUserAvatar, txtUserName, txtUserCountCup});
  ShowPodium(league, player);
  ShowList(league, player);
}

void Popup_Ranked::ShowPodium(const RankedModel& league, const RankedData& player) {
  // The player is passed in as well, since one of the three places may be theirs.
  const auto [first, second, third] = league.Podium(player);
  Show(first, {nullptr, imgTop1Avatar, txtTop1Name, txtTop1CountCup});
  Show(second, {nullptr, imgTop2Avatar, txtTop2Name, txtTop2CountCup});
  Show(third, {nullptr, imgTop3Avatar, txtTop3Name, txtTop3CountCup});
}

void Popup_Ranked::ShowList(const RankedModel& league, const RankedData& player) {
  // The first kPodiumPlaces opponents are skipped and each row takes the next one. With 3 places
  // and 10 rows, entries 3 to 12 are read, so Datas would need at least 13; `at` throws if it is
  // shorter.
  for (int opponent = kPodiumPlaces; TaskRanked * row : taskRankeds) {
    row->CallStart(league.Datas.at(opponent++), GameControl::Instance()->GetIconAvatars());
  }
  Show(player, {txtUserSTTInScroll, imgUserAvatarInScroll, txtUserNameInScroll, txtUserCountCupInScroll});
  // A player on the podium is already shown there, so their row in the list is hidden.
  rectUserInScroll->SetActive(!league.IsOnPodium());
  // Only rows that are shown are stacked, so this must come after the player's row is switched on
  // or off.
  ArrangeRows(*this);
  scroll->SetOffset(0);
}

void Popup_Ranked::OnBackPressed() {
  // Undoes what CallStart switched on, before the dialog is closed.
  DialogManager::Instance()->SetCanvasRanked(false);
  DialogManager::Instance()->CloseDialog<Popup_Ranked>();
}

void Popup_Ranked::OnShowSound() { SoundManager::Instance()->PlayFx(Fx::Sword); }

}  // namespace hexpour
