// Bench entry: a page with 50 commands waiting at once, each with its ring.
import { mountEntry } from '../testing/mountEntry.tsx';
import { useCommandWait } from './useCommandWait.ts';
import { WaitRing } from './WaitRing.tsx';

const KEYS = Array.from({ length: 50 }, (_, i) => `position_${i + 1}`);

function Page() {
  const wait = useCommandWait();
  const start = (gapMs: number) => KEYS.forEach((k, i) => (gapMs ? setTimeout(() => wait.begin(k), i * gapMs) : wait.begin(k)));
  return (
    <>
      <button onClick={() => start(0)}>together</button>
      <button onClick={() => start(19)}>staggered</button>
      <table>
        <tbody>
          {KEYS.map((k) => (
            <tr key={k}>
              <td>{k}</td>
              <td>
                <WaitRing wait={wait} waitKey={k} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}

mountEntry(<Page />);
