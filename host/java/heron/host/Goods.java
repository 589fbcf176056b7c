package heron.host;

import java.util.List;
import java.util.Optional;

/** What a pay point sells, named as the game names it, and its price in yuan. */
record Goods(String name, int price) {
    private static final List<Goods> BY_PAY_POINT = List.of(
            new Goods("炼狱魔龙礼包", 14),
            new Goods("上古战神礼包", 29),
            new Goods("全民巨惠礼包", 14),
            new Goods("战机强化一级", 2),
            new Goods("生命补给", 2),
            new Goods("护盾补给", 2),
            new Goods("必杀补给", 2),
            new Goods("抽奖一次", 1),
            new Goods("抽奖五次", 4),
            new Goods("解锁第三架战机", 6));

    static Optional<Goods> at(int payPoint) {
        boolean sold = payPoint >= 0 && payPoint < BY_PAY_POINT.size();
        return sold ? Optional.of(BY_PAY_POINT.get(payPoint)) : Optional.empty();
    }
}
