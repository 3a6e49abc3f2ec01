# Draws the beam settings page's pictures (beam_picture_<resource>.xml): a plain sketch of the
# rule, its labels, and the values and check marks the page fills in by ID.
import os
out = os.path.dirname(os.path.abspath(__file__))
# picture: (title, labels, values[(id, kind, caption)], extra shapes)
def beam(x=0, y=0, w=1600, h=500):
    return (f'  <LWPOLYLINE Closed="True" Color="0"><Point X="{x}" Y="{y}"/><Point X="{x+w}" Y="{y}"/>'
            f'<Point X="{x+w}" Y="{y+h}"/><Point X="{x}" Y="{y+h}"/></LWPOLYLINE>\n'
            f'  <LINE SPx="{x+40}" SPy="{y+h-40}" EPx="{x+w-40}" EPy="{y+h-40}" Color="FF0000"/>\n'
            f'  <LINE SPx="{x+40}" SPy="{y+40}" EPx="{x+w-40}" EPy="{y+40}" Color="FF0000"/>\n')
def column(x, y=-300, w=300, h=1100):
    return (f'  <LWPOLYLINE Closed="True" Color="808080"><Point X="{x}" Y="{y}"/><Point X="{x+w}" Y="{y}"/>'
            f'<Point X="{x+w}" Y="{y+h}"/><Point X="{x}" Y="{y+h}"/></LWPOLYLINE>\n')
P = {
 102: ("WKL端支座纵向筋构造", ["WKL中支座纵向筋构造"], [(1,'T',"中上弯钩"),(2,'T',"中下弯钩"),(3,'T',"边上弯钩")], column(-300)+column(800)),
 103: ("LL梁", ["Hc","＜","≥","支座端","箍筋"], [(1,'T',"端部保护层"),(2,'T',"保护层小值"),(3,'T',"保护层大值"),(4,'T',"箍筋左右"),(5,'T',"箍筋上下"),(6,'T',"LL箍筋"),(8,'T',"梁式承台端部"),(9,'T',"梁式承台侧边"),(10,'C',"拉箍筋"),(11,'C',"拉主筋"),(12,'C',"拉箍筋"),(13,'C',"拉主筋")], ''),
 104: ("附加吊筋", [], [(1,'T',"平直段"),(2,'T',"高度")], '  <LWPOLYLINE Color="FF0000"><Point X="200" Y="450"/><Point X="600" Y="450"/><Point X="750" Y="60"/><Point X="850" Y="60"/><Point X="1000" Y="450"/><Point X="1400" Y="450"/></LWPOLYLINE>\n'),
 105: ("所有排", [], [(1,'T',"悬挑梁弯钩"),(2,'T',"弯钩"),(3,'T',"伸入长度上"),(4,'T',"锚固"),(5,'T',"伸入长度下")], column(-300)),
 106: ("第一排", ["第二排","Ln:本跨与相邻跨最大长度"], [(1,'T',"第一排伸入"),(2,'T',"第二排伸入"),(3,'T',"各排缩进"),(4,'T',"L伸入长度"),(5,'C',"L梁端支座1/5")], column(700)),
 107: ("KZL纵向筋构造", [], [(1,'T',"下弯钩"),(2,'T',"上弯钩")], column(-300)),
 108: ("KL LL L端支座纵向筋构造", ["KL LL L中支座纵向筋构造","L梁高差时弯钩"], [(1,'T',"中上弯钩"),(2,'T',"中下弯钩"),(3,'T',"边上弯钩"),(4,'T',"边下弯钩"),(5,'T',"高差上弯钩")], column(-300)+column(800)),
 109: ("悬挑梁配筋构造", [], [(1,'T',"上锚固"),(2,'T',"上弯钩"),(3,'T',"保护层"),(4,'C',"二排下卧"),(5,'T',"长度"),(6,'T',"下锚固2"),(7,'T',"下锚固")], column(-300)),
 165: ("箍口长度", ["拉钩,肢箍","L JZL锚固","底筋弯钩"], [(1,'T',"L135弯钩"),(2,'C',"L梁135°弯钩"),(3,'T',"L梁下锚固"),(4,'C',"LLG5D")], ''),
 166: ("构造腰筋", ["抗扭腰筋"], [(1,'T',"构造筋搭接"),(2,'T',"抗扭筋搭接")], ''),
 206: ("当腹板高度≥", [], [(1,'T',"腹板高"),(2,'T',"S1"),(3,'T',"腰筋"),(4,'T',"板厚"),(5,'T',"腰筋弯钩"),(6,'T',"构造锚固"),(7,'T',"抗扭锚固"),(8,'T',"S2")], ''),
 216: ("附加箍筋长度", [], [(1,'C',"中间连通"),(2,'C',"锚入支座"),(3,'T',"加密区")], ''),
 220: ("连接", [], [(1,'C',"直条"),(2,'C',"弯钩"),(3,'C',"机械"),(4,'C',"套筒"),(5,'T',"距离"),(6,'T',"弯钩长"),(7,'C',"面筋"),(8,'C',"底筋"),(9,'C',"腰筋")], column(650,-300,300,1100)),
 223: ("垂直", ["水平"], [(1,'T',"面筋连接"),(2,'T',"连接偏")], ''),
 224: ("W:梁宽", ["根数取整"], [(1,'T',"面起步距"),(2,'T',"面间距"),(3,'T',"底起步距"),(4,'T',"底间距"),(5,'T',"长度"),(7,'C',"向上取整"),(8,'C',"四舍五入")], ''),
 1062: ("LL梁", ["Hc","＜","≥","支座端","箍筋"], [(1,'T',"端部保护层"),(2,'T',"保护层小值"),(3,'T',"保护层大值"),(4,'T',"箍筋左右"),(5,'T',"箍筋上下"),(6,'T',"LL箍筋"),(7,'C',"按项目")], ''),
}
variants = {
 109: [(4, "第二排"), (15, "造型线")] + [(1000+i, f"造型{i+1}") for i in range(5)],
 216: [(1001,"连通"),(1002,"断开"),(1003,"入支座"),(1004,"不入支座")],
 220: [(1001+i, t) for i, t in enumerate(["直条","弯钩","机械","套筒"])],
}
for rid, (title, labels, values, extra) in P.items():
    s = ['<Document AllShow="True">\n', beam(), extra]
    s.append(f'  <TEXT X="0" Y="700" Height="60" Text="{title}" Color="0"/>\n')
    for i, l in enumerate(labels):
        s.append(f'  <TEXT X="{700+ i*300}" Y="600" Height="40" Text="{l}" Color="0"/>\n')
    for i, (vid, kind, cap) in enumerate(values):
        col, row = i % 2, i // 2
        x, y = col * 850, -120 - row * 110
        if kind == 'T':
            s.append(f'  <TEXT X="{x}" Y="{y}" Height="45" Text="{cap}" Color="0"/>\n')
            s.append(f'  <TEXT X="{x+360}" Y="{y}" Height="45" ID="{vid}" Text="0" Color="8000"/>\n')
        else:
            s.append(f'  <CHECK X="{x}" Y="{y}" Height="45" ID="{vid}" Text="{cap}" Color="0"/>\n')
    for i, (vid, cap) in enumerate(variants.get(rid, [])):
        # A variant is a bar drawn for one choice only; the page shows and hides it by its ID.
        y0 = 460 - i * 60
        s.append(f'  <LWPOLYLINE ID="{vid}" Color="FF"><Point X="{1750}" Y="{y0}"/><Point X="{2000 + i*40}" Y="{y0}"/><Point X="{2000 + i*40}" Y="{y0-40}"/></LWPOLYLINE>\n')
    s.append('</Document>\n')
    open(os.path.join(out, f'beam_picture_{rid}.xml'), 'w', encoding='utf-8').write(''.join(s))
print('ok')
